/*
 * Sets Qt's global hash seed to its fixed value, zero, for the whole process.
 */
#include "platform/os/string_hash.h"

#include <QHashSeed>

namespace tl::os {

void use_unseeded_string_hash() { QHashSeed::setDeterministicGlobalSeed(); }

}  // namespace tl::os
