#pragma once
// Serializers of the reaction-structure library's data objects that the
// project data file holds: the section data (bar and stirrup ranges, common
// section settings, sections and their lists, site frame types, limit-state
// coefficients) and the back-fill settings.
//
// Each serializer has one operation, Serialize(object, file, docVersion),
// that writes the object when the file is being written and fills it when the
// file is being read, walking the same list of values in both directions.
// A nested object that the owner holds is filled in place; list members are
// created new and appended in the order read. docVersion is the version
// number of the file being read (0 when writing); only the back-fill settings
// look at it.
//
// A read that fails (end of data, a bad count) raises vb::VbError with the
// object partly filled: the loader reads into a scratch project.

#include "main/project/serzfile.h"

#include "reaction/section/datadanmen.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datadanmenlist.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/datagenbaframe.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/datauragome.h"

namespace tervan {

namespace prj {

class SerzDataTekkinRange {
public:
    // IndexMin, IndexMax, MaxNum: 6 bytes.
    void Serialize(kovo::CDataTekkinRange& obj, SerzFile& file, float docVersion);
};

class SerzDataStirrupRange {
public:
    // IsSelect, IndexTekkin, num, MinLen, MaxLen: 10 bytes.
    void Serialize(kovo::CDataStirrupRange& obj, SerzFile& file, float docVersion);
};

class SerzDataDanmenCommon {
public:
    // StirrupMarume, SuiheiAki, MinKaburi: 12 bytes.
    void Serialize(kovo::CDataDanmenCommon& obj, SerzFile& file, float docVersion);
};

class SerzDataDanmen {
public:
    // IsSelect, h, b, d, HaitiLen, ShinKaburi, the bar range, the stirrup
    // range: 38 bytes. The section's CheckValueType is not stored.
    void Serialize(kovo::CDataDanmen& obj, SerzFile& file, float docVersion);

private:
    SerzDataTekkinRange tekkin_;
    SerzDataStirrupRange stirrup_;
};

class SerzDataDanmenList {
public:
    // CheckValueType (Integer), the count (Long), then each section.
    void Serialize(kovo::CDataDanmenList& obj, SerzFile& file, float docVersion);

private:
    SerzDataDanmen danmen_;
};

class SerzDataGenbaFrame {
public:
    // The section list, then the common settings.
    void Serialize(kovo::CDataGenbaFrame& obj, SerzFile& file, float docVersion);

private:
    SerzDataDanmenList list_;
    SerzDataDanmenCommon common_;
};

class SerzDataGenbaFrameList {
public:
    // The count (Long), then each frame type.
    void Serialize(kovo::CDataGenbaFrameList& obj, SerzFile& file, float docVersion);

private:
    SerzDataGenbaFrame frame_;
};

class SerzDataGammaKeisuu {
public:
    // The five factors at index 1, at index 2, then Gammab 1 to 5: 60 bytes.
    void Serialize(kovo::CDataGammaKeisuu& obj, SerzFile& file, float docVersion);
};

class SerzDataSeinouKeisuu {
public:
    // 106 bytes plus the two texts.
    void Serialize(kovo::CDataSeinouKeisuu& obj, SerzFile& file, float docVersion);

private:
    SerzDataGammaKeisuu gamma_;
};

class SerzDataUragome {
public:
    // 22 + 4 x (entries of the three lists) bytes. The day list is read only
    // when docVersion is 13 or more; below that it keeps what it held.
    void Serialize(kovo::CDataUragome& obj, SerzFile& file, float docVersion);
};

} // namespace prj

} // namespace tervan
