/*
 * Fills and empties the plan; queuing a file also counts its listed size into totalBytes, the
 * progress bar's denominator.
 */
#include "launcher/UpdatePlan.h"

#include "launcher/LogFile.h"

void UpdatePlan::queueFileForDownload(const UpdateFileEntry& entry, LogFile& log) {
  downloadList.push_back(entry);
  log.addLogMessage("File " + entry.localPath + " needs to be updated");
  totalBytes += entry.size;
}

void UpdatePlan::clear() { *this = UpdatePlan(); }
