/*
 * Chooses by Channel on each call, so a later channel change takes effect.
 */
#include "framework/AppConst.h"

std::string AppConst::TermHttpUr() { return Channel == GameChannel::Google ? GoogleTermUrl : std::string(); }

std::string AppConst::policyHttpUrl() { return Channel == GameChannel::Google ? GooglePolicyUrl : std::string(); }
