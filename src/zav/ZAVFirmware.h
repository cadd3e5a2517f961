#pragma once

// Runs on every serial connect: reads version, serial number and variant and, when the settings
// file records a firmware change of this regulator, gives the settings new to it their defaults,
// stores them and removes the record.
void ZAVUpdateNacharbeiten();
