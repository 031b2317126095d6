#include <QGuiApplication>
#include <QQmlApplicationEngine>

// What any Qt Quick program pays for its first frame, in a window of our size.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 1120; height: 820; visible: true }");
    return QGuiApplication::exec();
}
