#include "launcher/DriverWarning.h"

std::string driverWarningText(const std::string& supportContact, const std::string& glVersion,
                              const std::string& glVendor, const std::string& glRenderer) {
  return std::string("При запуске программы произошла ошибка.") + "\t\t\t" +
         "Вероятно, на Вашем устройстве не установлена актуальная версия драйвера видеокарты. "
         "Пожалуйста, установите или обновите драйвер видеокарты." +
         "\t\t\t\n" + "Если нужна помощь, обратитесь в нашу поддержку:" + "\n" + supportContact + "\n\n" +
         "Установленный драйвер: OpenGL " + glVersion + " " + glVendor + " " + glRenderer;
}
