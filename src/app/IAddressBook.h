#pragma once

class CBaseBuffer;

/// What the address-book file needs of each of its two books (the station book and the
/// recipient book): their whole content written to or read from a stream, by the stream's
/// storing flag; reading empties the book first.
class IAddressBook
{
public:
    virtual ~IAddressBook() = default;
    virtual void SerializeFlat(CBaseBuffer& stream) = 0;
};
