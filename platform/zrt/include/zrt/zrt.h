// The whole portable runtime.
#pragma once

#include "zrt/ZRT_Debug.h"
#include "zrt/ZRT_File.h"
#include "zrt/ZRT_Library.h"
#include "zrt/ZRT_Mutex.h"
#include "zrt/ZRT_Net.h"
#include "zrt/ZRT_Sema.h"
#include "zrt/ZRT_System.h"
#include "zrt/ZRT_Thread.h"
#include "zrt/ZRT_Time.h"
#include "zrt/ZRT_Types.h"
