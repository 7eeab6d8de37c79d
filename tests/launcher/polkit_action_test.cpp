// The polkit action the launcher's raised restart goes through, as the
// build configures it: it must name the installed launcher and let it reach
// the user's display, or pkexec would refuse the window.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <string>

#include "tests/support/BuildFolders.h"

TEST(PolkitActionTest, NamesTheInstalledLauncherAndAllowsItsWindow) {
  const std::string path =
      std::string(TESMIRA_BINARY_DIR) + "/programs/launcher/com.quarngames.tesmira.launcher.policy";
  TiXmlDocument document;
  ASSERT_TRUE(document.LoadFile(path.c_str())) << path << ": " << document.ErrorDesc();
  const TiXmlElement* action = document.RootElement()->FirstChildElement("action");
  ASSERT_NE(action, nullptr);
  EXPECT_STREQ(action->Attribute("id"), "com.quarngames.tesmira.launcher.update");
  std::map<std::string, std::string> annotations;
  for (const TiXmlElement* a = action->FirstChildElement("annotate"); a != nullptr;
       a = a->NextSiblingElement("annotate")) {
    annotations[a->Attribute("key")] = a->GetText() ? a->GetText() : "";
  }
  const std::string execPath = annotations["org.freedesktop.policykit.exec.path"];
  EXPECT_EQ(execPath.front(), '/');
  EXPECT_EQ(execPath.substr(execPath.size() - 9), "/launcher");
  EXPECT_EQ(execPath.find('@'), std::string::npos);  // configured
  EXPECT_EQ(annotations["org.freedesktop.policykit.exec.allow_gui"], "true");
  const TiXmlElement* defaults = action->FirstChildElement("defaults");
  ASSERT_NE(defaults, nullptr);
  for (const char* kind : {"allow_any", "allow_inactive", "allow_active"}) {
    const TiXmlElement* rule = defaults->FirstChildElement(kind);
    ASSERT_NE(rule, nullptr) << kind;
    EXPECT_EQ(std::string(rule->GetText()).rfind("auth_admin", 0), 0u) << kind;  // never granted without consent
  }
}
