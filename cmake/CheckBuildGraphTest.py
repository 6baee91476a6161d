#!/usr/bin/env python3
"""The build-graph check finds each kind of fault in a small tree, and passes a clean one."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'CheckBuildGraph.py')


def write(root, path, text=''):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as out:
        out.write(text)
    return full


class CheckBuildGraphTest(unittest.TestCase):
    def run_check(self, files, targets, top_files=None):
        """targets: (name, kind, folder, [sources], [libs]) with paths under src/;
        top_files: files beside src/ (the layers list, README.md)."""
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                write(root, 'src/' + path, text)
            for path, text in (top_files or {}).items():
                write(root, path, text)
            lines = []
            for name, kind, folder, sources, libs in targets:
                lines.append('\t'.join([
                    name, kind, os.path.join(root, 'src', folder),
                    '|'.join(os.path.join(root, 'src', s) for s in sources), '|'.join(libs)]))
            graph = write(root, 'build-graph.txt', '\n'.join(lines) + '\n')
            result = subprocess.run([sys.executable, CHECK, root, graph],
                                    capture_output=True, text=True, check=False)
            return result.returncode, result.stdout

    def base_files(self):
        return {
            'low/CMakeLists.txt': '',
            'low/Low.h': '',
            'low/Low.cpp': '#include "low/Low.h"\n',
            'low/Private/Hidden.h': '',
            'low/Private/Hidden.cpp': '#include "low/Private/Hidden.h"\n#include "low/Low.h"\n',
            'high/CMakeLists.txt': '',
            'high/High.h': '#include "low/Low.h"\n',
            'high/High.cpp': '#include "high/High.h"\n',
            'high/Part/Part.cpp': '#include "../High.h"\n',
        }

    def base_targets(self):
        return [
            ('low', 'STATIC_LIBRARY', 'low', ['low/Low.cpp', 'low/Private/Hidden.cpp'], []),
            ('high', 'STATIC_LIBRARY', 'high', ['high/High.cpp', 'high/Part/Part.cpp'], ['low']),
        ]

    def test_clean_tree_passes(self):
        code, output = self.run_check(self.base_files(), self.base_targets())
        self.assertEqual(code, 0, output)

    def test_each_fault_is_reported(self):
        files = self.base_files()
        files['low/Low.cpp'] += '#include "high/High.h"\n'
        files['high/High.cpp'] += '#include "low/Private/Hidden.h"\n'
        files['side/CMakeLists.txt'] = ''
        files['side/Side.cpp'] = ''
        files['high/Own/CMakeLists.txt'] = ''
        files['high/Own/Own.cpp'] = ''
        files['high/Left/Left.h'] = '#include "high/Right/Right.h"\n'
        files['high/Right/Right.h'] = '#include "high/Left/Left.h"\n'
        targets = self.base_targets()
        targets[1][3].extend(['side/Side.cpp', 'high/Own/Own.cpp'])
        targets.append(('loop', 'STATIC_LIBRARY', 'side', [], ['loop2']))
        targets.append(('loop2', 'STATIC_LIBRARY', 'side', [], ['loop']))
        code, output = self.run_check(files, targets)
        self.assertEqual(code, 1, output)
        for expected in ('src/low/Low.cpp:2 includes src/high/High.h upward',
                         'src/high/High.cpp:2 includes src/low/Private/Hidden.h, private to',
                         'compiles src/side/Side.cpp from another folder',
                         'compiles src/high/Own/Own.cpp of the child library folder',
                         'link cycle: loop -> loop2 -> loop',
                         'folder include cycle: high/Left, high/Right'):
            self.assertIn(expected, output)

    def test_object_library_counts_as_part_of_its_user(self):
        files = self.base_files()
        files['log/CMakeLists.txt'] = ''
        files['log/Log.cpp'] = '#include "low/Low.h"\n'
        targets = self.base_targets()
        targets.append(('log', 'OBJECT_LIBRARY', 'log', ['log/Log.cpp'], []))
        targets[0][4].append('log')
        code, output = self.run_check(files, targets)
        self.assertEqual(code, 0, output)

    def test_nested_library_stays_at_or_below_its_folders_layer(self):
        # (nested folder, its links, whether high links it, expected fault or None)
        cases = [
            ('high/Tool', [], True, None),           # lower: high builds on it
            ('high/Peer', ['low'], False, None),      # its own layer: neither needs the other
            ('high/Up', ['high'], False, 'up (src/high/Up) links high, whose folder src/high'),
            ('high/Via', ['mid'], False, 'via (src/high/Via) links high, whose folder src/high'),
            ('high/A/Deep', ['high'], False,
             'deep (src/high/A/Deep) links high, whose folder src/high'),
            ('low/Over', ['low'], False, 'over (src/low/Over) links low, whose folder src/low'),
        ]
        for folder, libs, used, expected in cases:
            with self.subTest(folder=folder):
                name = os.path.basename(folder).lower()
                files = self.base_files()
                files[folder + '/CMakeLists.txt'] = ''
                files[folder + '/X.cpp'] = ''
                files['mid/CMakeLists.txt'] = ''
                targets = self.base_targets()
                targets.append((name, 'STATIC_LIBRARY', folder, [folder + '/X.cpp'], libs))
                targets.append(('mid', 'STATIC_LIBRARY', 'mid', [], ['high']))
                if used:
                    targets[1][4].append(name)
                code, output = self.run_check(files, targets)
                if expected is None:
                    self.assertEqual(code, 0, output)
                else:
                    self.assertEqual(code, 1, output)
                    self.assertIn(expected, output)

    def test_ui_libraries_follow_the_layers_list_and_readme_map(self):
        layers = '# bottom up\n1 Kit Kit/Deep\n2 Help\n3 Screen\n'
        readme = ('# Tree\n\nThe folders of `src/ui`, from the bottom layer up:\n\n'
                  '1. Toolkit: `Kit` (with `Kit/Inner`, and `Kit/Kit.h`), `Kit/Deep`.\n'
                  '2. Helpers: `Help`.\n'
                  '3. Screens:\n   - `Screen`: the page.\n\n'
                  'Later prose names `Help` on no layer.\n')
        files = {f'ui/{folder}/CMakeLists.txt': '' for folder in
                 ('Kit', 'Kit/Inner', 'Kit/Deep', 'Help', 'Screen', 'Extra')}
        files['ui/Kit/Kit.h'] = ''
        targets = [
            ('kit', 'STATIC_LIBRARY', 'ui/Kit', [], []),
            ('inner', 'STATIC_LIBRARY', 'ui/Kit/Inner', [], []),
            ('deep', 'STATIC_LIBRARY', 'ui/Kit/Deep', [], ['inner']),
            ('help', 'STATIC_LIBRARY', 'ui/Help', [], ['kit', 'mod']),
            ('screen', 'STATIC_LIBRARY', 'ui/Screen', [], ['help', 'kit']),
            ('mod', 'STATIC_LIBRARY', 'module', [], []),
        ]
        # (what, layers list, readme, extra link (from, to), extra target, expected or None)
        cases = [
            ('clean', layers, readme, None, None, None),
            ('upward link', layers, readme, ('kit', 'help'), None,
             'kit (src/ui/Kit, layer 1) links help (src/ui/Help, layer 2), a higher layer'),
            ('inner library takes its folder\'s layer', layers, readme, ('inner', 'help'), None,
             'inner (src/ui/Kit/Inner, layer 1) links help'),
            ('folder on no layer', layers, readme, None,
             ('extra', 'STATIC_LIBRARY', 'ui/Extra', [], []),
             'extra (src/ui/Extra) is on no layer of cmake/UiLayers.txt'),
            ('layer without library', layers + '3 Gone\n', readme, None, None,
             'cmake/UiLayers.txt puts Gone on layer 3, but src/ui/Gone holds no library'),
            ('folder twice', layers + '3 Help\n', readme, None, None,
             'cmake/UiLayers.txt:5: Help is on layer 2 already'),
            ('readme on another layer', layers, readme.replace('`Help`.', '`Screen`.'), None, None,
             "README.md's map of src/ui puts Screen on layer 2/3, cmake/UiLayers.txt on layer 3"),
            ('readme leaves one out', layers, readme.replace(', `Kit/Deep`', ''), None, None,
             "README.md's map of src/ui leaves out Kit/Deep (layer 1 of cmake/UiLayers.txt)"),
            ('readme without map', layers, '# Tree\n', None, None,
             'README.md has no map of the src/ui layers'),
            ('no layers list', None, readme, None, None,
             'cmake/UiLayers.txt is missing'),
        ]
        for what, layer_text, readme_text, link, extra, expected in cases:
            with self.subTest(what):
                case_targets = [(n, k, f, list(s), list(l)) for n, k, f, s, l in targets]
                if link:
                    next(t for t in case_targets if t[0] == link[0])[4].append(link[1])
                if extra:
                    case_targets.append(extra)
                top = {'README.md': readme_text}
                if layer_text is not None:
                    top['cmake/UiLayers.txt'] = layer_text
                code, output = self.run_check(files, case_targets, top)
                if expected is None:
                    self.assertEqual(code, 0, output)
                else:
                    self.assertEqual(code, 1, output)
                    self.assertIn(expected, output)


if __name__ == '__main__':
    unittest.main()
