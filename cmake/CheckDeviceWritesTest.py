#!/usr/bin/env python3
"""The device-write check fails on a screen's raw device call and on a module write that
does not ask the gate, and passes the tree's own forms."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, 'CheckDeviceWrites.py')
RULES = os.path.join(HERE, 'DeviceWrites.txt')


class CheckDeviceWritesTest(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, 'src', path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w', encoding='utf-8') as out:
                    out.write(text)
            result = subprocess.run([sys.executable, CHECK, root, RULES],
                                    capture_output=True, text=True, check=False)
            return result.returncode, result.stdout

    def test_a_screens_raw_device_call_fails(self):
        cases = {
            'a configuration write': 'void Save() { DLK_SetDVRConfig(user, 1, 0, p, 4); }\n',
            'a read all the same': 'void Read() { DLK_GetDVRConfig(user, 1, 0, p, 4, &n); }\n',
            'a discovery write': 'void Modify() { DSCV_SendUpdateIp(m, a, s, p, port); }\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                code, out = self.run_check({'ui/Screen/Screen.cpp': text})
                self.assertEqual(code, 1)
                self.assertIn('ui/Screen/Screen.cpp:1:', out)

    def test_set_up_comments_and_texts_pass(self):
        code, out = self.run_check({'ui/Main/Main.cpp': (
            'void Start() { DLK_Init(); }\n'
            '// DLK_SetDVRConfig(user) is what the module sends\n'
            'const char* kName = "DLK_RebootDVR(user)";\n'
            'void Inquire() { DSCV_SendInquiry(); }\n')})
        self.assertEqual(code, 0, out)

    def test_a_screens_editor_write_must_ask_the_gate(self):
        unasked = 'void Save() { RulecfgSaveRules(&rules); }\n'
        asked = ('void Save()\n{\n    CDeviceWrite write("rules");\n'
                 '    if (write.MayGo())\n        write.Answer(RulecfgSaveRules(&r) == 0);\n}\n')
        for name, text, fails in (('unasked', unasked, True), ('asked', asked, False)):
            with self.subTest(name):
                code, out = self.run_check({'ui/Rules/Rules.cpp': text})
                self.assertEqual(code, 1 if fails else 0, out)

    def test_a_module_write_must_ask_the_gate(self):
        unasked = ('int Reboot(int user)\n{\n    return DLK_RebootDVR(user) != 0 ? 0 : -1;\n}\n')
        asked = ('int Reboot(int user)\n{\n    CDeviceWrite write("reboot");\n'
                 '    if (!write.MayGo())\n        return -1;\n'
                 '    return write.Answer(DLK_RebootDVR(user) != 0) ? 0 : -1;\n}\n')
        through = ('bool Stop(int user)\n{\n    return GatedSend("x", [&] {\n'
                   '        return DLK_PTZPreset_Other(user, 1, 2, 3);\n    });\n}\n')
        marked = ('bool Stop(int user)\n{\n    // A stop, not asked: it always goes.\n'
                  '    return DLK_MatrixStartDynamic_V30(user, 1, &s) != 0;\n}\n')
        elsewhere = ('int Gated(int user)\n{\n    CDeviceWrite write("x");\n    return 0;\n}\n\n'
                     'int Raw(int user)\n{\n    return DLK_RebootDVR(user);\n}\n')
        for name, text, fails in (('unasked', unasked, True), ('asked', asked, False),
                                  ('through GatedSend', through, False),
                                  ('marked', marked, False),
                                  ('the gate of another function', elsewhere, True)):
            with self.subTest(name):
                code, out = self.run_check({'module/Access/Access.cpp': text})
                self.assertEqual(code, 1 if fails else 0, out)


if __name__ == '__main__':
    unittest.main()
