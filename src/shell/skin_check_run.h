// A skin check run for the window on a thread of its own, over its own copy of the working
// document, so the window stays responsive; progress and the end are told on the window's
// thread.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "check/skin_check.h"

class QThread;

namespace pavona {

class SkinCheckRun : public QObject {
  Q_OBJECT

 public:
  explicit SkinCheckRun(QObject* parent = nullptr);
  ~SkinCheckRun() override;  // waits for a running check

  // Starts checking bytes, the text of fileName; false while a check is running.
  bool Start(const std::string& fileName, std::string bytes);
  bool IsRunning() const { return thread_ != nullptr; }
  const SkinCheckResult& result() const { return result_; }
  // The skin file the last finished check was of; empty before the first.
  const std::string& checkedFile() const { return checkedFile_; }
  // Why the last check could not run (its document did not parse); empty when it ran.
  const QString& failure() const { return failure_; }

 signals:
  void progressed(int done, int total);
  void finished();

 private:
  void Finish();

  std::unique_ptr<SkinCheck> check_;
  std::string runningFile_;
  std::string checkedFile_;
  QThread* thread_ = nullptr;
  SkinCheckResult result_;
  QString failure_;
};

}  // namespace pavona
