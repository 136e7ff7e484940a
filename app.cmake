# App: the program inside the window (start-up, screens' views, shared parts)
# as one QML module, "Tovarin". The controllers it shows live in ekranlar/.
# The settings screens import Qt Quick Controls; nothing links it: the QML
# engine loads it when a view first imports it.
find_package(Qt6 REQUIRED COMPONENTS Gui Quick QuickControls2)

# The screen controllers as QML types, so that the views can name them in
# typed properties and qmllint checks every binding against them. A module of
# its own, imported under a qualifier, because the dialog views carry their
# controllers' names.
qt_add_library(denetci_turleri STATIC)
qt_add_qml_module(denetci_turleri
    URI Tovarin.Denetciler
    VERSION 1.0
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Tovarin/Denetciler
    SOURCES ortak/qml_turleri.h
    DEPENDENCIES QtQuick Tovarin.Oynatici
)
target_include_directories(denetci_turleri PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ortak)
target_link_libraries(denetci_turleri PUBLIC ekranlar Qt6::Qml PRIVATE tovarin_uyarilar)

qt_add_library(App SHARED)
# Must be set before the module is defined.
set_source_files_properties(Tema.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_add_qml_module(App
    URI Tovarin
    VERSION 1.0
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Tovarin
    IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
    DEPENDENCIES QtQuick
    RESOURCE_PREFIX /
    NO_PLUGIN
    QML_FILES
        Main.qml
        Kabuk.qml
        Tema.qml
        ortak/ArkaPlan.qml
        ortak/AfisKarti.qml
        ortak/AfisYedek.qml
        ortak/Bildirim.qml
        ortak/DiyalogCercevesi.qml
        ortak/EkranGorunumu.qml
        ortak/GeriDugme.qml
        ortak/GuncellemeDiyalogu.qml
        ortak/GuncellePaneli.qml
        ortak/Ikon.qml
        ortak/KanalAramaDiyalogu.qml
        ortak/KanalLogo.qml
        ortak/KirmiziDugme.qml
        ortak/MenuDiyalogu.qml
        ortak/MesajDiyalogu.qml
        ortak/OnayDiyalogu.qml
        ortak/OynaticiMenusu.qml
        ortak/SifreDiyalogu.qml
        ortak/YatayListe.qml
        ekranlar/AcilisEkrani.qml
        ekranlar/AnaEkrani.qml
        ekranlar/AnaSeritler.qml
        ekranlar/AyarlarEkrani.qml
        ekranlar/CanliEkrani.qml
        ekranlar/OynaticiEkrani.qml
        ekranlar/IcerikEkrani.qml
        ekranlar/DetayIskeleti.qml
        ekranlar/FilmDetayEkrani.qml
        ekranlar/DiziDetayEkrani.qml
        ekranlar/RadyoEkrani.qml
    SOURCES
        main.cpp main.h
        ortak/arayuz.cpp ortak/arayuz.h
        ortak/ekran_yigini.cpp ortak/ekran_yigini.h
        ortak/pencere_qt.h
        ortak/resim_saglayici.cpp ortak/resim_saglayici.h
        ortak/yerel_resim.cpp ortak/yerel_resim.h
    RESOURCES
        assets/img/logo.png
        assets/img/bg.jpg
        assets/fonts/Inter-Regular.otf
        assets/fonts/Inter-Bold.otf
)
target_include_directories(App PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/ortak)
target_link_libraries(App
    PUBLIC ekranlar Qt6::Gui Qt6::Quick
    PRIVATE denetci_turleri denetci_turleriplugin oynatici oynatici_gorunum oynatici_gorunumplugin oynatici_mpris QCoro6::Core tovarin_uyarilar)

qt_add_executable(Tovarin_TV host/main.cpp)
target_link_libraries(Tovarin_TV PRIVATE App tovarin_uyarilar)
