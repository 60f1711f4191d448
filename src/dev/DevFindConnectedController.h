#pragma once

// The catalogue controller of the controller connected to the link.

class CDevCatalogue;
class CDevJ9;
class IDevIdentityReader;

/// Reads the connected controller's identity and returns the catalogue controller of its
/// reference, with the operating mode it runs selected. Null when the identity cannot be read
/// (the loader reports why); when the catalogue lacks the reference, text 37105 and null.
CDevJ9* DevFindConnectedController(const CDevCatalogue& catalogue, IDevIdentityReader& reader);
