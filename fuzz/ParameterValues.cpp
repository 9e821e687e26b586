// The values-only readers of the parameter list: the element form a parameter file carries (all or
// nothing) and the text form the list applies by itself. A refusal, or a text naming no parameter of the
// list, leaves the list as it was.
#include "FuzzSupport.h"
#include "ParameterListFuzz.h"
#include "parameters/ParameterDefinitionBlock.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TFormatSettings fs = TFormatSettings::Invariant();
    const QByteArray bytes = fuzz::Bytes(data, size);

    pugi::xml_document doc;
    if (XmlLoadFromBytes(doc, bytes)) {
        // Both ways of treating numbers the list does not have.
        for (const bool create : {false, true}) {
            auto holder = CreateOwned<TParameterHolder>(nullptr);
            fuzz::FillKnownParameters(holder->Parameters());
            const QStringList before = fuzz::DescribeParameters(holder->Parameters());
            if (!holder->LoadParameterValuesFromXmlNode(doc.document_element(), create, fs))
                fuzz::Check(fuzz::DescribeParameters(holder->Parameters()) == before,
                            "a refused values element leaves the list as it was");
        }
    }

    auto holder = CreateOwned<TParameterHolder>(nullptr);
    fuzz::FillKnownParameters(holder->Parameters());
    const QStringList before = fuzz::DescribeParameters(holder->Parameters());
    if (holder->Parameters()->LoadParametersFromXML_STR(QString::fromUtf8(bytes), QStringLiteral("Values"), fs) == 0)
        fuzz::Check(fuzz::DescribeParameters(holder->Parameters()) == before,
                    "a values text naming no parameter leaves the list as it was");
    return 0;
}
