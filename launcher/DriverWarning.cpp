/*
 * Composes the warning text from the support contact and what the driver reports, and judges from
 * a version string whether its major version is at least 2.
 */
#include "launcher/DriverWarning.h"

std::string driverWarningText(const std::string& supportContact, const std::string& glVersion,
                              const std::string& glVendor, const std::string& glRenderer) {
  return std::string("При запуске программы произошла ошибка.") + "\t\t\t" +
         "Вероятно, на Вашем устройстве не установлена актуальная версия драйвера видеокарты. "
         "Пожалуйста, установите или обновите драйвер видеокарты." +
         "\t\t\t\n" + "Если нужна помощь, обратитесь в нашу поддержку:" + "\n" + supportContact + "\n\n" +
         "Установленный драйвер: OpenGL " + glVersion + " " + glVendor + " " + glRenderer;
}

bool openGlVersionAtLeast2(const std::string& versionString) {
  std::size_t i = 0;
  int major = 0;
  bool digits = false;
  while (i < versionString.size() && versionString[i] >= '0' && versionString[i] <= '9') {
    // Growth stops once the value has four digits, at most 9999, so a long run of digits cannot
    // overflow the int.
    if (major < 1000) major = major * 10 + (versionString[i] - '0');
    digits = true;
    ++i;
  }
  // "2.1 Mesa" gives 2 and passes; "1.4", "4" without a dot and an empty string fail.
  return digits && i < versionString.size() && versionString[i] == '.' && major >= 2;
}
