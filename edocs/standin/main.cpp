// vorta-edoc-manager: the document-manager stand-in as a program, for the
// demo and for scripted runs of the console host. It accepts the accounts
// given by the options (one per --cnpj, sharing the group, the user and the
// password), the password coming from the environment variable
// VORTA_EDOC_SENHA (never on the command line, where other users could read
// it); it keeps the suppliers' documents of the --xml files (each named by
// its access key, "<key>-procNFe.xml"), prints "porta=<port>" once it
// listens on 127.0.0.1 and serves until it is interrupted or, with
// --enquanto-pid, until that process (its parent) is gone. With --escuta FD
// the socket FD it inherits already listens (its starter listened first
// and started it at the first connection).
//
// With --servico cep it is the postcode service instead (the SOAP interface
// ISDMCep), knowing the addresses of its --endereco options, each
// "cod_munic|cep|endereco|uf|nome_munic|bairro" (the postcode's eight
// digits); it needs no account.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "edocs/standin/ServicoCepStandIn.h"
#include "platform/net/tests/ProgramaStandIn.h"
#include "platform/os/Files.h"

namespace {

int Uso() {
  std::fprintf(stderr,
               "uso: vorta-edoc-manager --cnpj CNPJ [--cnpj CNPJ ...] --grupo GRUPO\n"
               "                        --usuario USUARIO [--porta N | --escuta FD]\n"
               "                        [--delimitador D]\n"
               "                        [--xml ARQUIVO ...] [--enquanto-pid PID]\n"
               "       vorta-edoc-manager --servico cep [--endereco ENDERECO ...] [--porta N]\n"
               "                        [--enquanto-pid PID]\n"
               "  a senha das contas vem da variável de ambiente VORTA_EDOC_SENHA;\n"
               "  ENDERECO: cod_munic|cep|endereco|uf|nome_munic|bairro\n");
  return 2;
}

// The access key a document's file is named by: its name up to the first
// "-" or ".".
std::string ChaveDoArquivo(const std::string& caminho) {
  std::string nome = std::filesystem::path(caminho).filename().string();
  return nome.substr(0, nome.find_first_of("-."));
}

// "cod_munic|cep|endereco|uf|nome_munic|bairro" as the service's address.
bool LeEndereco(const std::string& texto, vorta::CepStruct& c) {
  std::vector<std::string> partes(1);
  for (char ch : texto)
    if (ch == '|')
      partes.emplace_back();
    else
      partes.back() += ch;
  if (partes.size() != 6) return false;
  c = {partes[0], partes[1], partes[2], partes[3], partes[4], partes[5]};
  return true;
}

// The postcode service until interrupted (or its parent is gone).
int ServicoCep(int porta, const std::vector<vorta::CepStruct>& enderecos, pid_t pai) {
  if (porta != 0) return Uso();
  try {
    vorta::ServicoCepStandIn servico;
    for (const vorta::CepStruct& c : enderecos) servico.Endereco(c);
    vorta::ServeAteInterromper(servico.Porta(), pai);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorta-edoc-manager: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  vorta::edoc::ManagerEdocStandIn::Opcoes opcoes;
  vorta::edoc::ManagerEdocStandIn::Conta conta;
  std::vector<std::string> cnpjs, xmls;
  std::string servico;
  std::vector<vorta::CepStruct> enderecos;
  bool enderecosLidos = true;
  pid_t pai = 0;
  const bool lidas = vorta::LeOpcoes(argc, argv, [&](const std::string& a, const std::string& v) {
    if (a == "--porta")
      opcoes.Porta = std::atoi(v.c_str());
    else if (a == "--escuta")
      opcoes.Escuta = std::atoi(v.c_str());
    else if (a == "--delimitador")
      opcoes.Delimitador = v;
    else if (a == "--cnpj")
      cnpjs.push_back(v);
    else if (a == "--grupo")
      conta.Grupo = v;
    else if (a == "--usuario")
      conta.Usuario = v;
    else if (a == "--xml")
      xmls.push_back(v);
    else if (a == "--enquanto-pid")
      pai = static_cast<pid_t>(std::atoi(v.c_str()));
    else if (a == "--servico")
      servico = v;
    else if (a == "--endereco") {
      vorta::CepStruct c;
      enderecosLidos = LeEndereco(v, c) && enderecosLidos;
      enderecos.push_back(c);
    } else
      return false;
    return true;
  });
  if (!lidas || !enderecosLidos) return Uso();
  if (servico == "cep")
    return opcoes.Escuta >= 0 ? Uso() : ServicoCep(opcoes.Porta, enderecos, pai);
  if (!servico.empty() || !enderecos.empty()) return Uso();
  // Tests choose the authority's answer to a synchronisation request.
  if (const char* status = std::getenv("VORTA_EDOC_DFE_STATUS"); status && *status)
    opcoes.StatusDistribuicao = status;
  const char* senha = std::getenv("VORTA_EDOC_SENHA");
  if (cnpjs.empty() || conta.Grupo.empty() || conta.Usuario.empty() || !senha || !*senha)
    return Uso();
  conta.Senha = senha;

  try {
    // The demo's manager prints into the person's spool folder, each
    // document as a job of its own.
    opcoes.Impressora = [](const std::string& titulo, const std::string& pdf) {
      const std::string job =
          vorta::ReserveJobFiles(vorta::Folders::JobSpoolFolder(), titulo, {".pdf"});
      vorta::WriteFileBytes(job + ".pdf", std::vector<unsigned char>(pdf.begin(), pdf.end()));
    };
    vorta::edoc::ManagerEdocStandIn manager(opcoes);
    for (const std::string& cnpj : cnpjs) {
      conta.Cnpj = cnpj;
      manager.AceitaConta(conta);
    }
    for (const std::string& xml : xmls) {
      std::ifstream in(xml, std::ios::binary);
      if (!in) throw std::runtime_error("não foi possível ler " + xml);
      std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      manager.XmlFornecedor(ChaveDoArquivo(xml), texto);
    }
    manager.Serve();
    vorta::ServeAteInterromper(manager.Porta(), pai);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorta-edoc-manager: %s\n", e.what());
    return 1;
  }
  return 0;
}
