#pragma once
// The update request: the command word and the product as a two-string JSON
// array, enciphered with the request key and then scrambled.

#include <string>

#include "launcher/CipherKey.h"
#include "launcher/MessageScrambler.h"

// ["getupdate","<productId>"], without spaces.
std::string buildUpdateRequestMessage(const std::string& productId);

// The value of the form field "data": the message enciphered in blocks of two
// bytes and scrambled.
std::string encodeUpdateRequest(const std::string& productId, const CipherKey& key,
                                const ScramblerParameters& scrambler);
