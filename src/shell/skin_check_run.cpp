/*
 * Start builds the check on the calling thread and runs it on a thread of its own. Progress and
 * the end are posted back to this object's thread. There, Finish joins and deletes the thread,
 * drops the check and records the file, so IsRunning stays true until finished is emitted.
 */
#include "shell/skin_check_run.h"

#include <QThread>

#include "document/skin_error.h"

namespace pavona {

SkinCheckRun::SkinCheckRun(QObject* parent) : QObject(parent) {}

SkinCheckRun::~SkinCheckRun() {
  if (thread_) {
    thread_->wait();
    delete thread_;
  }
}

bool SkinCheckRun::Start(const std::string& fileName, std::string bytes) {
  if (thread_)
    return false;
  // The check's document is made here, on the window's thread, as every document is.
  check_ = std::make_unique<SkinCheck>(fileName, std::move(bytes));
  runningFile_ = fileName;
  thread_ = QThread::create([this] {
    SkinCheckResult result;
    QString failure;
    try {
      result = check_->Run([this](int done, int total) {
        // The callback always returns true, so the check is never asked to stop.
        QMetaObject::invokeMethod(this, [this, done, total] { emit progressed(done, total); });
        return true;
      });
    } catch (const SkinError& error) {
      failure = QString::fromStdString(error.what());
    }
    // The result is moved into the posted call, so the members are written only on this object's
    // thread.
    QMetaObject::invokeMethod(this, [this, result = std::move(result), failure]() mutable {
      result_ = std::move(result);
      failure_ = failure;
      Finish();
    });
  });
  thread_->start();
  return true;
}

void SkinCheckRun::Finish() {
  // The posted call is the thread's last step, so this wait ends promptly.
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  check_.reset();
  checkedFile_ = runningFile_;
  emit finished();
}

}  // namespace pavona
