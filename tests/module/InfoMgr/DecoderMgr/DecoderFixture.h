// The resource fixture on a site with one decoder of each kind; the decoders are released
// after each test.
#pragma once

#include "../DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "support/TestEnvironment.h"

namespace VanticTest {

class CDecoderTest : public CResourceTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(SourceDir() + "/tests/module/InfoMgr/DecoderMgr/decoder-site.json");
    }
    void TearDown() override
    {
        Mgr()->ReleaseDecoders();
        CResourceTest::TearDown();
    }

    static Vantic::CDecoderMgr* Mgr()
    {
        return Vantic::CSingleton<Vantic::CDecoderMgr>::GetInstance();
    }
    static Vantic::CHandle<Vantic::CDecoder> AddSiteDecoder(const char* name)
    {
        return Mgr()->AddDecoder(name, "127.0.0.1", Port(name), "admin", "12345");
    }
};

} // namespace VanticTest
