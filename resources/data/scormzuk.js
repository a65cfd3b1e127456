// SCORM script: written by the publishing work.
