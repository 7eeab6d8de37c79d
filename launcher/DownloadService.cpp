/*
 * Adapts an FTP downloader to the download service interface: calls are passed straight on, and
 * the downloader's state events come back through report(). The downloader is only borrowed and
 * must outlive the service, whose destructor still uses it to remove the listener.
 */
#include "launcher/DownloadService.h"

FtpDownloadService::FtpDownloadService(FtpDownloader& downloader) : downloader_(downloader) {
  ofAddListener(downloader_.downloadStateEvent, this, &FtpDownloadService::onDownloadState);
}

FtpDownloadService::~FtpDownloadService() {
  // Without this the event would keep calling a destroyed object.
  ofRemoveListener(downloader_.downloadStateEvent, this, &FtpDownloadService::onDownloadState);
}

void FtpDownloadService::startDownload(const std::string& remotePath, const std::string& localPath,
                                       std::uint32_t expectedCrc) {
  downloader_.startDownload(remotePath, localPath, expectedCrc);
}

void FtpDownloadService::update() { downloader_.update(); }

void FtpDownloadService::stop() { downloader_.stopThread(); }

std::int64_t FtpDownloadService::getProgressBytes() const { return downloader_.getProgressBytes(); }

void FtpDownloadService::onDownloadState(FtpDownloader::DownloadState& state) { report(state); }
