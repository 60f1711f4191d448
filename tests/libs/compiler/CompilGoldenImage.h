#pragma once

#include "shared/SProgImage.h"

#include <string>

/// Reads an expected program image from its text form: every byte not listed is zero.
///   # comment
///   header <byte offset> <byte> <byte> ...        bytes of the header, in hexadecimal
///   init <slot> <slot value> <slot value> ...     slots of the initialisation program (hex)
///   cyclic <slot> <slot value> ...                slots of the cyclic program (hex)
///   params <entry count>
///   param <entry> <data type> <reference> <value> one parameter entry (hex)
/// Positions are decimal. False with a message naming the line when the text is malformed.
bool ReadGoldenImage(const std::string& path, SProgImage& image, std::string& error);

/// The first byte where two images differ, described by section; empty when they are equal.
std::string FirstDifference(const SProgImage& expected, const SProgImage& actual);
