// The unit classes of HART unit codes and the HART revisions the unit table knows.
#pragma once

enum THARTValueUnitClassType {
    hvucType_NOT_DEFINED,
    hvucType_Temperature,
    hvucType_Pressure,
    hvucType_VolumetricFlow,
    hvucType_Velocity,
    hvucType_Volume,
    hvucType_Length,
    hvucType_Time,
    hvucType_Mass,
    hvucType_MassFlow,
    hvucType_MassPerVolume,
    hvucType_Viscosity,
    hvucType_ElectronicPotencial,
    hvucType_ElectronicCurrent,
    hvucType_Resistance,
    hvucType_Energy,
    hvucType_Power,
    hvucType_RadialVelocity,
    hvucType_Miscellaneous,
    hvucType_ManufacturerSpecific,
    hvucType_NotUsed,
    hvucType_None,
    hvucType_Unknow,
    hvucType_Special,
};

enum THART_VersionType {
    hVerType_V5,
};
