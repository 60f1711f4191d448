#pragma once

// The stored form of the controller and extension model records: every field at its offset,
// multi-byte values least significant byte first, whatever the host. Project files keep the
// records whole in this form, and the readers of older records map their fields onto it.

#include "base/BaseTypes.h"
#include "shared/SModeleControleur.h"
#include "shared/SModeleExtension.h"

#include <array>
#include <span>

inline constexpr std::size_t kDevControllerRecordSize = sizeof(SModeleControleur);
inline constexpr std::size_t kDevExtensionRecordSize = sizeof(SModeleExtension);
static_assert(kDevControllerRecordSize == 27804);
static_assert(kDevExtensionRecordSize == 11860);

using DevControllerBytes = std::array<u8, kDevControllerRecordSize>;
using DevExtensionBytes = std::array<u8, kDevExtensionRecordSize>;

void DevEncodeControllerModel(const SModeleControleur& model, DevControllerBytes& bytes);
void DevDecodeControllerModel(const DevControllerBytes& bytes, SModeleControleur& model);
void DevEncodeExtensionModel(const SModeleExtension& model, DevExtensionBytes& bytes);
void DevDecodeExtensionModel(const DevExtensionBytes& bytes, SModeleExtension& model);
