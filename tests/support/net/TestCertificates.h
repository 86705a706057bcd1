// Certificates for loopback HTTPS tests, made at run time: a test authority, a server certificate it signed
// for 127.0.0.1 and localhost, and a self-signed "rogue" server certificate that no client trusts.
#pragma once

#include <string>

namespace testsupport {

struct TlsIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
};

struct TestCertificates {
    std::string authorityPem;  // trust this (as a CA file) to accept `server`
    TlsIdentity server;
    TlsIdentity rogue;

    // Made once per test program; each call gives the same set.
    static const TestCertificates& Get();
};

}  // namespace testsupport
