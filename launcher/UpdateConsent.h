#pragma once
// The question put to the user before an update is downloaded, with the
// size of the download in megabytes.

#include <cstdint>
#include <string>

class LogFile;

// The size as the question shows it: bytes x 2^-20 in single precision,
// fixed notation with exactly two decimals ("12.40" for 13,000,000 bytes),
// with a decimal point whatever the locale.
std::string formatDownloadMegabytes(std::int64_t bytes);

// "Доступно обновление программы. Будет загружено <size> МБ данных. Вы хотите продолжить?"
std::string updateConsentText(std::int64_t totalBytes);

// Asks through the platform's yes/no dialog (caption "Загрузка обновления")
// and logs the answer ("user allowed update" / "user didn't allow update").
bool askUpdateConsent(std::int64_t totalBytes, LogFile& log);
