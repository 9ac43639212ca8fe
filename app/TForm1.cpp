/*
 * The constructor only passes the parent to QWidget; the other members have empty bodies.
 */
#include "app/TForm1.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {}
TForm1::~TForm1() = default;
void TForm1::FormShow() {}
void TForm1::FormClose() {}
void TForm1::AppendToLog(const QString&) {}
void TForm1::showEvent(QShowEvent*) {}
void TForm1::closeEvent(QCloseEvent*) {}
