#pragma once
// The XML-database SOAP service a demo database works with. The incoming
// notes ask it, by access key, for the tax authority's situation of a
// supplier's document (ConsultaNotasDestinadas). For a run on a demo (a
// database with its files folder beside it) the host answers it itself on a
// free port of 127.0.0.1, with the documents addressed to the demo's
// companies as the run starts (VORTA_FIS.MDE_CONSULTARETORNO: key and
// situation), and points the libraries at it through VORTA_XMLDB_HOST. A
// key it does not hold is answered with no document, as the service answers
// a document it never received; any other operation gets a SOAP fault.
// A VORTA_XMLDB_HOST already set is left alone: the run then talks to that
// service.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace vorta {

class Connection;

class XmlDbStandIn {
 public:
  // Starts the service when `databasePath` is a demo database; nullptr when
  // it is not, or when VORTA_XMLDB_HOST names a service already.
  static std::unique_ptr<XmlDbStandIn> StartFor(Connection& connection,
                                                const std::string& databasePath);
  ~XmlDbStandIn();
  XmlDbStandIn(const XmlDbStandIn&) = delete;
  XmlDbStandIn& operator=(const XmlDbStandIn&) = delete;

  int Port() const { return port_; }

 private:
  XmlDbStandIn(int socket, int port, std::map<std::string, std::string> documents);
  void Serve();
  void Answer(int client);

  int socket_;
  int port_;
  std::map<std::string, std::string> documents_;  // key -> situation
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vorta
