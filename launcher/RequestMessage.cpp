/*
 * Builds the update request in a fixed order: the JSON text first, then enciphering in two-byte
 * blocks, then scrambling of the enciphered result.
 */
#include "launcher/RequestMessage.h"

std::string buildUpdateRequestMessage(const std::string& productId) { return "[\"getupdate\",\"" + productId + "\"]"; }

std::string encodeUpdateRequest(const std::string& productId, const CipherKey& key,
                                const ScramblerParameters& scrambler) {
  return scrambleMessage(key.encryptBlocks(buildUpdateRequestMessage(productId), 2), scrambler);
}
