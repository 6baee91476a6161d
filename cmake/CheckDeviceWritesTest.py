#!/usr/bin/env python3
"""The device-write check over a small tree of its own: each way past the gate is planted and
fails the check; the forms that ask the gate for the very call pass."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, 'CheckDeviceWrites.py')

RULES = '''
library platform/devlink/include/devlink DLK_
library platform/dscv/include/dscv DSCV_
ui-forbids DLK_*
ui-allows DLK_Init
ui-forbids DSCV_SendUpdateIp
gate-sender GatedSend src/module/Public/DeviceWriteGate.h
write DLK_RebootDVR
write DLK_SetDVRConfig
write DLK_PTZControl_Other
write DLK_ClientSetVideoEffect
write DSCV_SendUpdateIp
write RulecfgSaveRules
library-call DLK_Init DLK_GetDVRConfig DSCV_SendInquiry
'''

# The tree every case starts from: the library's headers, the gate's sender, and a platform
# wrapper listed as a write.
BASE = {
    'platform/devlink/include/devlink/Devlink.h': '''
        #pragma once
        #include <cstdint>
        extern "C" {
        int DLK_Init();
        int DLK_RebootDVR(std::int32_t userId);
        int DLK_SetDVRConfig(std::int32_t userId, std::uint32_t command, const void* in);
        int DLK_GetDVRConfig(std::int32_t userId, std::uint32_t command, void* out);
        int DLK_PTZControl_Other(std::int32_t userId, std::int32_t channel, std::uint32_t c);
        int DLK_ClientSetVideoEffect(std::int32_t handle, std::uint32_t brightness);
        }
        ''',
    'platform/devlink/src/Devlink.cpp': '''
        #include "devlink/Devlink.h"
        int DLK_RebootDVR(std::int32_t userId) { return Send(userId, 7); }
        int DLK_ClientSetVideoEffect(std::int32_t handle, std::uint32_t brightness)
        {
            return DLK_SetDVRConfig(UserOf(handle), 12, &brightness);
        }
        ''',
    'platform/dscv/include/dscv/Dscv.h': '''
        #pragma once
        int DSCV_SendInquiry();
        int DSCV_SendUpdateIp(const char* mac, const char* address);
        ''',
    'platform/rulecfg/src/Rulecfg.cpp': '''
        int RulecfgSaveRules(const Rules* rules)
        {
            return DLK_SetDVRConfig(rules->user, 3, rules) != 0 ? 0 : -1;
        }
        ''',
    'src/module/Public/DeviceWriteGate.h': '''
        #pragma once
        namespace Vantic {
        template <class Send>
        bool GatedSend(const char* what, Send send)
        {
            CDeviceWrite write(what);
            return write.MayGo() && write.Answer(send() != 0);
        }
        } // namespace Vantic
        ''',
}

ASKED = '''
    int Reboot(int user)
    {
        CDeviceWrite write("reboot");
        if (!write.MayGo())
            return -1;
        return write.Answer(DLK_RebootDVR(user) != 0) ? 0 : -1;
    }
    '''


class CheckDeviceWritesTest(unittest.TestCase):
    def run_check(self, files, rules=RULES):
        with tempfile.TemporaryDirectory() as root:
            tree = dict(BASE)
            tree.update(files)
            for path, text in tree.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w', encoding='utf-8') as out:
                    out.write(textwrap.dedent(text).lstrip('\n'))
            rules_path = os.path.join(root, 'rules.txt')
            with open(rules_path, 'w', encoding='utf-8') as out:
                out.write(rules)
            result = subprocess.run([sys.executable, CHECK, root, rules_path],
                                    capture_output=True, text=True, check=False)
            return result.returncode, result.stdout

    def assert_fails(self, name, files, where, rules=RULES):
        with self.subTest(name):
            code, out = self.run_check(files, rules)
            self.assertEqual(code, 1, out)
            self.assertIn(where, out)

    def test_the_base_tree_passes(self):
        code, out = self.run_check({'src/module/Access/Access.cpp': ASKED})
        self.assertEqual(code, 0, out)

    def test_each_way_past_the_gate_fails(self):
        path = 'src/module/Access/Access.cpp'
        cases = [
            ('no ask at all', {path: '''
                int Reboot(int user) { return DLK_RebootDVR(user); }
                '''}, path + ':1:'),
            ('a second write in a function that asks once', {path: '''
                int Reboot(int user)
                {
                    CDeviceWrite write("reboot");
                    if (!write.MayGo())
                        return -1;
                    write.Answer(DLK_RebootDVR(user) != 0);
                    return DLK_SetDVRConfig(user, 1, nullptr);
                }
                '''}, path + ':7:'),
            ('two writes inside one sender\'s call', {path: '''
                bool Both(int user)
                {
                    return GatedSend("x", [&] {
                        return DLK_RebootDVR(user) && DLK_SetDVRConfig(user, 1, nullptr);
                    });
                }
                '''}, path + ':4:'),
            ('a name ending in Change( counts as no ask', {path: '''
                int Reboot(int user)
                {
                    ReportStreamChange(user);
                    return DLK_RebootDVR(user);
                }
                '''}, path + ':4:'),
            ('a CDeviceWrite whose MayGo() is never tested', {path: '''
                int Reboot(int user)
                {
                    CDeviceWrite write("reboot");
                    return write.Answer(DLK_RebootDVR(user) != 0) ? 0 : -1;
                }
                '''}, path + ':4:'),
            ('a CDeviceWrite declared after the call', {path: '''
                int Reboot(int user)
                {
                    const int sent = DLK_RebootDVR(user);
                    CDeviceWrite write("reboot");
                    if (!write.MayGo())
                        return -1;
                    return write.Answer(sent != 0) ? 0 : -1;
                }
                '''}, path + ':3:'),
            ('a CDeviceWrite in another branch', {path: '''
                int Reboot(int user, bool asked)
                {
                    if (asked) {
                        CDeviceWrite write("reboot");
                        if (!write.MayGo())
                            return -1;
                    } else {
                        return DLK_RebootDVR(user);
                    }
                    return 0;
                }
                '''}, path + ':8:'),
            ('the call in the else of the ask', {path: '''
                int Reboot(int user)
                {
                    CDeviceWrite write("reboot");
                    if (write.MayGo())
                        return 0;
                    else
                        return DLK_RebootDVR(user);
                }
                '''}, path + ':7:'),
            ('sent when the gate says no', {path: '''
                bool Reboot(int user)
                {
                    CDeviceWrite write("reboot");
                    return !write.MayGo() && DLK_RebootDVR(user) != 0;
                }
                '''}, path + ':4:'),
            ('an ask of another function', {path: '''
                int Gated(int user)
                {
                    CDeviceWrite write("x");
                    return write.MayGo() ? 0 : -1;
                }

                int Raw(int user)
                {
                    return DLK_RebootDVR(user);
                }
                '''}, path + ':9:'),
            ('a comment saying "not asked:"', {path: '''
                bool Stop(int user)
                {
                    // A stop, not asked: it always goes.
                    return DLK_PTZControl_Other(user, 1, 2) != 0;
                }
                '''}, path + ':4:'),
            ('a lambda called outside the sender', {path: '''
                bool Move(int user, bool stop)
                {
                    const auto send = [&] { return DLK_PTZControl_Other(user, 1, 2); };
                    return stop ? send() != 0 : GatedSend("move", send);
                }
                '''}, path + ':3:'),
            ('an inline member of a header\'s class', {'src/module/Access/Access.h': '''
                #pragma once
                class CAccess
                {
                public:
                    bool Asked(int user) { return GatedSend("x", [&] { return DLK_RebootDVR(user); }); }
                    int Raw(int user) { return DLK_SetDVRConfig(user, 1, nullptr); }
                };
                '''}, 'src/module/Access/Access.h:6:'),
            ('a function pointer', {path: '''
                int Reboot(int user)
                {
                    int (*send)(int) = &DLK_RebootDVR;
                    return send(user);
                }
                '''}, path + ':3:'),
            ('a macro', {path: '''
                #define REBOOT(user) DLK_RebootDVR(user)
                int Reboot(int user) { return REBOOT(user); }
                '''}, path + ':1:'),
            ('a parenthesised name', {path: '''
                int Reboot(int user) { return (DLK_RebootDVR)(user); }
                '''}, path + ':1:'),
            ('a global\'s initialiser', {path: '''
                const int g_rebooted = DLK_RebootDVR(0);
                '''}, path + ':1:'),
        ]
        for suffix in ('inl', 'cxx', 'hh', 'ipp'):
            cases.append((f'a .{suffix} file', {f'src/module/Access/Access.{suffix}': '''
                int Reboot(int user) { return DLK_RebootDVR(user); }
                '''}, f'src/module/Access/Access.{suffix}:1:'))
        for name, files, where in cases:
            self.assert_fails(name, files, where)

    def test_screens_and_the_entry_point_never_call_the_library(self):
        cases = {
            'a configuration write': 'void Save() { DLK_SetDVRConfig(user, 1, p); }\n',
            'a read all the same': 'void Read() { DLK_GetDVRConfig(user, 1, p); }\n',
            'a discovery write': 'void Modify() { DSCV_SendUpdateIp(m, a); }\n',
            'its address': 'auto g_send = &DLK_GetDVRConfig;\n',
        }
        for folder in ('ui/Screen', 'main'):
            for name, text in cases.items():
                self.assert_fails(f'{folder}: {name}', {f'src/{folder}/Screen.cpp': text},
                                  f'src/{folder}/Screen.cpp:1:')

    def test_set_up_comments_and_texts_pass(self):
        code, out = self.run_check({'src/ui/Main/Main.cpp': '''
            void Start() { DLK_Init(); }
            // DLK_SetDVRConfig(user) is what the module sends
            const char* kName = "DLK_RebootDVR(user)";
            void Inquire() { DSCV_SendInquiry(); }
            '''})
        self.assertEqual(code, 0, out)

    def test_the_forms_that_ask_for_the_very_call_pass(self):
        forms = {
            'an early return': ASKED,
            'the if\'s branch': '''
                int Reboot(int user)
                {
                    CDeviceWrite write("reboot");
                    if (write.MayGo() && user >= 0) {
                        write.Answer(DLK_RebootDVR(user) != 0);
                        return 0;
                    }
                    return -1;
                }
                ''',
            'an early continue of a loop': '''
                void RebootAll(const std::vector<int>& users)
                {
                    for (int user : users) {
                        CDeviceWrite write("reboot");
                        if (user < 0 || !write.MayGo()) {
                            Note(user);
                            continue;
                        }
                        write.Answer(DLK_RebootDVR(user) != 0);
                    }
                }
                ''',
            'a ternary': '''
                int Reboot(int user)
                {
                    CDeviceWrite write("reboot");
                    const int sent = write.MayGo() ? DLK_RebootDVR(user) : 0;
                    write.Answer(sent != 0);
                    return sent;
                }
                ''',
            'the right of &&': '''
                bool Reboot(int user)
                {
                    CDeviceWrite write("reboot");
                    return write.MayGo()
                           && write.Answer(DLK_RebootDVR(user) != 0);
                }
                ''',
            'a sender, one write in each': '''
                bool Lens(int user, bool one)
                {
                    return one ? GatedSend("a", [&] { return DLK_RebootDVR(user); })
                               : Vantic::GatedSend("b", [&] { return DLK_SetDVRConfig(user, 1, nullptr); });
                }
                ''',
        }
        for name, text in forms.items():
            with self.subTest(name):
                code, out = self.run_check({'src/module/Access/Access.cpp': text})
                self.assertEqual(code, 0, out)
        with self.subTest('a screen\'s editor write'):
            code, out = self.run_check({'src/ui/Rules/Rules.cpp': '''
                void Save()
                {
                    CDeviceWrite write("rules");
                    if (write.MayGo())
                        write.Answer(RulecfgSaveRules(&r) == 0);
                }
                '''})
            self.assertEqual(code, 0, out)

    def test_the_rules_own_forms(self):
        path = 'src/module/Wall/Wall.cpp'
        wall = '''
            namespace {
            // A stop always passes.
            bool SendStop(int user) { return DLK_PTZControl_Other(user, 1, 0) != 0; }
            template <class Send>
            int Start(const char* what, Send send)
            {
                CDeviceWrite write(what);
                const int handle = write.MayGo() ? send() : -1;
                write.Answer(handle >= 0);
                return handle;
            }
            } // namespace

            bool CWall::Apply(int user) { return DLK_SetDVRConfig(user, 1, nullptr) != 0; }

            bool CWall::Program(int user)
            {
                CDeviceWrite write("layout");
                if (!write.MayGo())
                    return false;
                return write.Answer(Apply(user));
            }

            int CWall::Reboot(int user) { return Start("reboot", [&] { return DLK_RebootDVR(user); }); }
            bool CWall::Stop(int user) { return SendStop(user); }
            '''
        rules = RULES + (f'gate-sender Start {path}\n'
                         f'write-wrapper {path} CWall::Apply\n'
                         f'not-asked {path} SendStop DLK_PTZControl_Other\n')
        code, out = self.run_check({path: wall}, rules)
        self.assertEqual(code, 0, out)
        self.assert_fails('a wrapper called without an ask', {path: wall + '''
            bool CWall::Again(int user) { return Apply(user); }
            '''}, path + ':27:', rules)
        self.assert_fails('a sender that does not ask', {path: wall.replace(
            'const int handle = write.MayGo() ? send() : -1;', 'const int handle = send();')},
            path + ':6:', rules)
        self.assert_fails('an exemption that matches nothing', {path: wall},
                          'not-asked DLK_RebootDVR', rules +
                          f'not-asked {path} SendStop DLK_RebootDVR\n')

    def test_the_library_and_the_platform_above_it(self):
        self.assert_fails('a library function the rules do not sort', {
            'platform/devlink/include/devlink/DevlinkNew.h': '''
                #pragma once
                int DLK_SetSomethingNew(int userId, int value);
                '''}, 'platform/devlink/include/devlink/DevlinkNew.h:2: DLK_SetSomethingNew')
        self.assert_fails('a platform wrapper not listed as a write', {
            'platform/screenhub/src/Wall.cpp': '''
                int WallReboot(int user)
                {
                    return DLK_RebootDVR(user);
                }
                '''}, 'platform/screenhub/src/Wall.cpp:3: WallReboot')


if __name__ == '__main__':
    unittest.main()
