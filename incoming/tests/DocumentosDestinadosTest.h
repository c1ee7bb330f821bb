#pragma once
// The fixture of the tests of the documents addressed to the company (the
// XML import tab and the recipient manifest): documents of supplier 50's
// CNPJ with their stored XML and manifest events, the tab opened on them,
// and its result log read back.
#include <string>
#include <vector>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Classes.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

inline const char* const kNFe40 =
    "<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe1\"/></NFe></nfeProc>";

class DocumentosDestinadosTest : public IncomingTest {
 protected:
  // A document addressed to a company, issued yesterday, by supplier 50's
  // CNPJ; `xml` empty stores none.
  struct Documento {
    int id;
    std::string especie = "NFE";
    std::string situacao = "AUTORIZADA";
    std::string baixado = "S";
    std::string ciencia = "S";
    std::string xml = kNFe40;
    int empresa = 1;
    std::string valor = "100";
  };
  static std::string ChaveDe(int id) { return Chave(35, "2403", "44555666000199", 55, 1, id); }
  void Insere(const Documento& d) {
    db.exec(
        "INSERT INTO VORTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, "
        "CHAVE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, "
        "CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, XML_EXPORTADO) VALUES (:I, :E, :C, :D, "
        ":T, '1', :I, :S, " +
            d.valor + ", '44555666000199', :CI, :B, :B)",
        {{"I", Variant(d.id)},
         {"E", Variant(d.empresa)},
         {"C", Variant(ChaveDe(d.id))},
         {"D", Variant(TDateTime(kHoje - 1 + 0.5))},
         {"T", Variant(d.especie)},
         {"S", Variant(d.situacao)},
         {"CI", Variant(d.ciencia)},
         {"B", Variant(d.baixado)}});
    if (!d.xml.empty())
      db.exec(
          "INSERT INTO VORTA_FIS.MDE_XMLNFE (ID_MDECONSULTARETORNO, CHAVE, ARQUIVO_XML) "
          "VALUES (:I, :C, :X)",
          {{"I", Variant(d.id)}, {"C", Variant(ChaveDe(d.id))}, {"X", Variant(d.xml)}});
  }
  void Evento(int id, const std::string& evento, int historico) {
    db.exec(
        "INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, "
        "EVENTO, WEBSERVICE_RETORNO) VALUES (:H, :C, :E, 'Rejeitado: 999')",
        {{"H", Variant(historico)}, {"C", Variant(ChaveDe(id))}, {"E", Variant(evento)}});
  }
  void AbreAba() {
    AbreLista();
    lista->cxDataInicial->SetText("01/03/2024");
    lista->pgPrincipal->userSelect(lista->tsImportacaoXML);
  }
  // The document ids the tab lists, in grid order.
  std::vector<int> Listados() {
    std::vector<int> r;
    TQuery* q = lista->Q_ImportaXML;
    for (q->First(); !q->Eof(); q->Next())
      r.push_back(q->FieldByName("ID_MDECONSULTARETORNO")->AsInteger());
    q->First();
    return r;
  }
  int Linha(int id) {
    auto* v = lista->view_ImportacaoXml;
    auto* c = v->GetColumnByFieldName("ID_MDECONSULTARETORNO");
    for (int i = 0; i < v->RowCount(); ++i)
      if (v->CellValue(i, c).AsInteger() == id) return i;
    ADD_FAILURE() << "document " << id << " not listed";
    return 0;
  }
  void Marca(int id) {
    auto* v = lista->view_ImportacaoXml;
    v->userToggleCell(Linha(id), v->GetColumnByFieldName("CHECK"));
  }
  std::vector<std::string> Log() {
    std::vector<std::string> r;
    for (int i = 0; i < lista->redtResultado->Lines.Count(); ++i)
      r.push_back(lista->redtResultado->Lines[i]);
    return r;
  }
  void ParametrosXml() {
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
        "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR) VALUES (1, 'XmlDb.Local', 8080, '1', "
        "'xml', 'segredo', '|')");
  }
};

}  // namespace vorta
