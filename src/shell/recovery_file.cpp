/*
 * Recovery files live in a "recovery" subfolder of the application's data folder, named by the
 * SHA-1 hex of the skin's absolute path. WriteRecovery writes each through QSaveFile as a magic
 * line, a one-line compact JSON header and then the raw document bytes. ReadRecovery checks the
 * magic line, parses the header line and takes the rest as the bytes. LoadRecoveredDocument turns
 * recovered bytes into a document by loading a temporary skin.xml and then naming the document
 * after the real skin.
 */
#include "shell/recovery_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "document/skin_error.h"

namespace pavona {

namespace {

// The first line of every recovery file.
const QByteArray kMagic = QByteArrayLiteral("Pavona recovery 1\n");

}  // namespace

QString RecoveryFileFor(const QString& skinFile) {
  const QByteArray path = QFileInfo(skinFile).absoluteFilePath().toUtf8();
  // Hashing the absolute path sends every way of naming one skin to one file, with a fixed-length
  // hex name that needs no escaping.
  const QByteArray name = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                         QStringLiteral("/recovery");
  return folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".xml");
}

QString DeclinedRecoveryFileFor(const QString& skinFile) {
  QString file = RecoveryFileFor(skinFile);
  // The text is inserted before the last four characters, ".xml", so "<hash>.xml" becomes
  // "<hash>.declined.xml".
  return file.insert(file.size() - 4, QStringLiteral(".declined"));
}

QString WriteRecovery(const QString& recoveryFile, const Recovery& recovery) {
  if (!QDir().mkpath(QFileInfo(recoveryFile).path()))
    return QStringLiteral("cannot make the folder %1").arg(QFileInfo(recoveryFile).path());
  QJsonObject header;
  header[QStringLiteral("skin")] = recovery.skinFile;
  header[QStringLiteral("written")] = recovery.written.toString(Qt::ISODateWithMs);
  header[QStringLiteral("basedOn")] = QString::fromLatin1(recovery.basedOn.toHex());
  QSaveFile out(recoveryFile);
  if (!out.open(QIODevice::WriteOnly))
    return out.errorString();
  out.write(kMagic);
  // Compact JSON stays on one line, which ReadRecovery depends on when it reads the header with a
  // single readLine.
  out.write(QJsonDocument(header).toJson(QJsonDocument::Compact));
  out.write("\n");
  out.write(recovery.bytes.data(), static_cast<qint64>(recovery.bytes.size()));
  if (!out.commit())
    return out.errorString();
  return QString();
}

std::optional<Recovery> ReadRecovery(const QString& recoveryFile) {
  QFile in(recoveryFile);
  if (!in.open(QIODevice::ReadOnly))
    return std::nullopt;
  // readLine keeps the newline and kMagic ends in one, so the whole first line must match exactly.
  if (in.readLine() != kMagic)
    return std::nullopt;
  const QJsonObject header = QJsonDocument::fromJson(in.readLine()).object();
  // A header that does not parse as a JSON object gives an empty object and no recovery; missing
  // fields only leave their members empty.
  if (header.isEmpty())
    return std::nullopt;
  Recovery recovery;
  recovery.skinFile = header.value(QStringLiteral("skin")).toString();
  recovery.written =
      QDateTime::fromString(header.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
  recovery.basedOn =
      QByteArray::fromHex(header.value(QStringLiteral("basedOn")).toString().toLatin1());
  // Everything after the header line is the document, taken byte for byte.
  const QByteArray bytes = in.readAll();
  recovery.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return recovery;
}

void LoadRecoveredDocument(SkinDocument& document, const std::string& bytes,
                           const std::string& skinFile) {
  // The document reads files; the copy goes to a folder of its own, never the skin's.
  const QTemporaryDir folder;
  // The temporary folder and its copy are removed when the function returns, after Load has read
  // them.
  const QString copy = folder.filePath(QStringLiteral("skin.xml"));
  QFile out(copy);
  // A short write counts as a failure too, so a partial copy is never loaded.
  if (!folder.isValid() || !out.open(QIODevice::WriteOnly) ||
      out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()))
    throw SkinError("The recovered changes could not be read back: " +
                    out.errorString().toStdString());
  out.close();
  document.Load(copy.toStdString());
  // The document then carries the real skin's name rather than the temporary copy's.
  document.TakeFileName(skinFile);
}

}  // namespace pavona
