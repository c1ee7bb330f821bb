#pragma once
// The traceability service's document and its one operation.
//
// The document is a tree of records written as XML element by element
// (AdicionaObjetoXML): each record an element named after it, each field a
// child in declaration order (texts and whole numbers as text; an empty text
// and a 64-bit number 0 as an empty element), the arrays an element holding
// one element per item.
//
// The service LeitorCarnesWS takes a document through its operation "xml"
// (document style, UTF-8): the document, the company code the service knows
// the plant by (the installation's user there) and its password; it answers
// a text. ChamaLeitorCarnes posts that call to the service's address with no
// transaction open on "Data_Base"; a SOAP fault or a failed exchange raises.
#include <cstdint>
#include <string>
#include <vector>

namespace vorta {

struct loteDesossa {
  std::string inter;
};

// One slaughtered animal quarter that fed a deboning batch.
struct entrada {
  int codigoArquivo = 1;
  std::string numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
  int qtdeDentes = 0;
  std::string acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
      razaosocialFrigorifico;
  int64_t cnpjFrigorifico = 0;
  std::string ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
  int64_t cnpjPropriedade = 0;
  std::string ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade,
      longitudePropriedade, CAR, codPropriedade, nfPropriedade, GTA, sifDesossa;
};

// One shipped box.
struct caixa {
  int codigoArquivo = 2;
  std::string numeroPedido;
  int64_t codigoProduto = 0;
  std::string nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
  vorta::loteDesossa loteDesossa;
  std::string sifFrigorifico, numeroNota, palete;
  int64_t cnpjDestino = 0;
};

struct pedido {
  std::string tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
  std::vector<entrada> entradas;
  std::vector<caixa> caixas;
};

struct romaneio {
  std::vector<pedido> pedidos;
};

void AdicionaObjetoXML(std::string& Pai, const romaneio& Objeto);
void AdicionaObjetoXML(std::string& Pai, const pedido& Objeto);

// The service's namespace, a build setting (VORTA_SAFETRACE_NAMESPACE).
std::string NamespaceSafeTrace();
// One call of "xml"; the text it answers.
std::string ChamaLeitorCarnes(const std::string& Url, const std::string& Documento,
                              const std::string& CodigoEmpresa, const std::string& Senha);

}  // namespace vorta
