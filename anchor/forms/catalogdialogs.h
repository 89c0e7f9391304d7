#pragma once
// The catalogue editors as the library's forms open them: the windowed side
// of CatalogForms (the registration and drilling-diameter dialogs opened by
// the entry class) and the small dialogs that the registration dialog opens
// from its buttons.

class QWidget;

namespace lumo {

class cdlgS1;
class cdlgS2;

namespace catalogdialogs {

// Installs the windowed catalogue editors for the entry class.
void installCatalogForms();

// The tendon-standard registration dialog of the library's current material:
// loaded, and shown modally unless the load failed.
void ShowTendonRegistration(QWidget* owner = nullptr);

// The drilling-diameter registration dialog of the library's current
// material, likewise.
void ShowDrillRegistration(QWidget* owner = nullptr);

// The names of the five drilling types of the product shown (cdlgS20).
void ShowDrillTypeNames(cdlgS2* owner);

// The names of the user material's tendons (cdlgS10), over the registration
// dialog whose product list it refills.
void ShowSteelNames(cdlgS1* owner);
// The plate (which 0) or nut (which 1) names of the product shown (cdlgS12).
void ShowPlateNutNames(cdlgS1* owner, int which);
// The method detail table of the registration dialog's detail kind (0
// none) for the steel kind shown.
void ShowMethodDetail(QWidget* owner, int detailKind);
// The note on plate dimensions and head and nut diameters.
void ShowPlateNutComment(QWidget* owner);

} // namespace catalogdialogs
} // namespace lumo
