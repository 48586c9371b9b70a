# Run by cpack before it packs: the packages an earlier run left are removed first, so that a run
# that stops (say, for want of dpkg-dev) leaves no older package where the install step of the
# README would take it.
file(GLOB earlier "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}_*.deb"
                   "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-*_*.deb")
if(earlier)
  file(REMOVE ${earlier})
endif()
