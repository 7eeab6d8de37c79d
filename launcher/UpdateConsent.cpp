/*
 * Words the download question, puts it to the user and logs the choice.
 */
#include "launcher/UpdateConsent.h"

#include <charconv>

#include "launcher/LogFile.h"
#include "platform/dialogs.h"

std::string formatDownloadMegabytes(std::int64_t bytes) {
  const float megabytes = static_cast<float>(static_cast<double>(bytes) / 1048576.0);
  char text[64];
  // 1,572,864 bytes give "1.50". The largest 64-bit size needs 13 digits before the point, so 64
  // characters are ample; the text is not null-terminated, hence the end taken from result.ptr.
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, megabytes, std::chars_format::fixed, 2);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("0.00");
}

std::string updateConsentText(std::int64_t totalBytes) {
  return "Доступно обновление программы. Будет загружено " + formatDownloadMegabytes(totalBytes) +
         " МБ данных. Вы хотите продолжить?";
}

bool askUpdateConsent(std::int64_t totalBytes, LogFile& log) {
  if (platform::askYesNo(updateConsentText(totalBytes), "Загрузка обновления")) {
    log.addLogMessage("user allowed update");
    return true;
  }
  log.addLogMessage("user didn't allow update");
  return false;
}
