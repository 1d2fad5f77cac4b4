#pragma once
// PLACEHOLDER until the shared kit file lands on main; replaced by it at the merge.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
QString GeenGewoonBestand(const QString& pad);
std::optional<QByteArray> LeesGewoonBestand(const QString& pad, qint64 maximum,
                                            QString* waarom = nullptr, bool* afgekapt = nullptr);
bool SchrijfGewoonBestand(const QString& pad, QByteArrayView inhoud, QString* waarom = nullptr);
