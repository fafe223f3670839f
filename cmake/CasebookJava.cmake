# The JDK that the Android host builds against (its jni.h) and its test runs in (libjvm, javac).
# Without JAVA_HOME, the JDK is the one whose javac is on the PATH, so headers, VM and compiler
# come from the same JDK.
if(NOT DEFINED ENV{JAVA_HOME})
  find_program(CASEBOOK_JAVAC_ON_PATH javac)
  if(CASEBOOK_JAVAC_ON_PATH)
    file(REAL_PATH "${CASEBOOK_JAVAC_ON_PATH}" javac_real)
    cmake_path(GET javac_real PARENT_PATH javac_bin)
    cmake_path(GET javac_bin PARENT_PATH javac_jdk)
    set(ENV{JAVA_HOME} "${javac_jdk}")
  endif()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java REQUIRED COMPONENTS Development)
