"""Prints the folder where this interpreter finds packages under the prefix given (make install)."""
import os
import site
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
candidates = [site.getusersitepackages()] + [p for p in sys.path if p.endswith(("site-packages", "dist-packages"))]
for path in candidates:
    if os.path.normpath(path).startswith(prefix + os.sep):
        print(os.path.normpath(path))
        break
else:
    print(sysconfig.get_path("purelib", "posix_prefix", vars={"base": prefix, "platbase": prefix}))
