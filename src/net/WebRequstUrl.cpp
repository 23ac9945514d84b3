/*
 * Builds the full address of each web request from the host and port held in AppConst: player
 * calls use the web server's pair, head pictures the resource server's.
 */
#include "net/WebRequstUrl.h"

#include "framework/AppConst.h"

namespace {

// path has to start with a slash, as nothing is put between the port and it.
std::string Address(const std::string& host, int port, const char* path) {
    return "http://" + host + ":" + std::to_string(port) + path;
}

}  // namespace

std::string WebRequstUrl::Register() {
    return Address(AppConst::WebServerIp, AppConst::WebServerPort, "/Player/Register");
}
std::string WebRequstUrl::GetInvitReward() {
    return Address(AppConst::WebServerIp, AppConst::WebServerPort, "/Player/GetInvitReward");
}
std::string WebRequstUrl::SubmitFriendCode() {
    return Address(AppConst::WebServerIp, AppConst::WebServerPort, "/Player/SubmitFriendCode");
}
std::string WebRequstUrl::uploadHeadPicUrl() {
    return Address(AppConst::ResServerIp, AppConst::ResServerPort, "/uploadpic");
}
std::string WebRequstUrl::downloadHeadPicUrl() {
    return Address(AppConst::ResServerIp, AppConst::ResServerPort, "/downloadpic/");
}
