#pragma once

// The controller models on which a block that needs them computes, by the model reference that
// the download writes into bytes 12-19 of the simulated controller's identification.

#include <span>
#include <string_view>

/// The FBD controllers of the catalogue (data/J9Ctlg/), every one of which runs the blocks that
/// compute on supported models only.
inline constexpr std::string_view kMetierFbdControllers[] = {
    "FJ910D12", "FJ910D24", "FJ920A23", "FJ920D24", "FJ920B24", "FJ926A23", "FJ926D12", "FJ926D24",
};

/// True when the simulated controller's model reference is one of `references` (each at most 8
/// characters; a shorter one is NUL-padded as the identification holds it).
bool MetierModelSupported(std::span<const std::string_view> references);
