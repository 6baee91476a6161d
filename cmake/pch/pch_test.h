// Headers almost every test source includes; compiled once for all suites instead of once
// in every unity batch (the test framework and Qt's test library are a good part of a batch).
#pragma once
#include "pch_ui.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
