/*
 * Builds a version 3 certificate on a new P-256 key, signs it with that same key and writes both
 * as PEM files into the object's temporary folder.
 */
#include "support/Certificate.h"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace support {

Certificate::Certificate() {
    constexpr long kDay = 24 * 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago until a day ahead, which leaves room for clocks that differ.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kDay);
    X509_set_pubkey(x509, key.get());
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    // Issuer and subject are the same name, as self-signing requires.
    X509_set_issuer_name(x509, name);
    X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, hosts, -1);
    // The certificate took a copy of the extension, so this one is still ours to free.
    X509_EXTENSION_free(hosts);
    X509_sign(x509, key.get(), EVP_sha256());

    using File = std::unique_ptr<BIO, decltype(&BIO_free)>;
    // The temporary closes the file at the end of this statement, which flushes it.
    PEM_write_bio_X509(File(BIO_new_file(file.c_str(), "w"), BIO_free).get(), x509);
    const File keyOut(BIO_new_file(keyFile.c_str(), "w"), BIO_free);
    PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

}  // namespace support
