#pragma once

// True in a sanitized build: AddressSanitizer reserves terabytes of address space and keeps freed
// memory in quarantine, so a test of resident memory or of an address-space cap would measure the
// tool, not the program (and under a cap the tool itself hangs).
#if defined(KTS_SANITIZER) || defined(__SANITIZE_ADDRESS__)
#define KTS_MIT_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KTS_MIT_SANITIZER 1
#endif
#endif
#ifndef KTS_MIT_SANITIZER
#define KTS_MIT_SANITIZER 0
#endif
