#pragma once

/// Everything a host needs to play effects. The header of a component type is included by whoever sets one up in code.

#include "SparkfieldAtlasImage.h"
#include "SparkfieldAttachable.h"
#include "SparkfieldComponentFactory.h"
#include "SparkfieldDynamicAttributeFactory.h"
#include "SparkfieldPlugin.h"
#include "SparkfieldScriptSerializer.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemFactory.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"
#include "SparkfieldTypeFactory.h"
