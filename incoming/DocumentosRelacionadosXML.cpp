#include "incoming/DocumentosRelacionadosXML.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "incoming/RotinasImportacaoXML.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlBuscaNfe = R"sql(
SELECT TIPO_DOCUMENTO, SEQUENCIAL_NOTA
  FROM VORTA_NFE.NOTA_FISCAL
 WHERE CHAVE_ACESSO = :CHAVE_ACESSO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// A producer's paper note the document names, by the day it was issued, its
// kind, number and series, and by its total when the document gives one. A
// producer's note with an access key is an electronic one, never the paper
// note a document names without a key.
constexpr const char* kSqlNotaProdutor = R"sql(
SELECT ID_NOTA_FISCAL_PRODUTOR
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR
 WHERE DATA_EMISSAO >= :DATA_EMISSAO
   AND DATA_EMISSAO < :DATA_EMISSAO + 1
   AND ESPECIE = :ESPECIE
   AND NUMERO_NOTA_FISCAL_PRODUTOR = :NUMERO
   AND SERIE = :SERIE
   AND CHAVE_ACESSO IS NULL
 ORDER BY ID_NOTA_FISCAL_PRODUTOR
)sql";

constexpr const char* kSqlNotaProdutorComValor = R"sql(
SELECT ID_NOTA_FISCAL_PRODUTOR
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR
 WHERE DATA_EMISSAO >= :DATA_EMISSAO
   AND DATA_EMISSAO < :DATA_EMISSAO + 1
   AND ESPECIE = :ESPECIE
   AND NUMERO_NOTA_FISCAL_PRODUTOR = :NUMERO
   AND SERIE = :SERIE
   AND CHAVE_ACESSO IS NULL
   AND VALOR_TOTAL = :VALOR_TOTAL
 ORDER BY ID_NOTA_FISCAL_PRODUTOR
)sql";

constexpr const char* kSqlInsereDocumento = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, CHAVE_ACESSO, TIPO,
   NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR, MODELO, SERIE,
   NUMERO_DOCUMENTO, DATA_EMISSAO)
VALUES
  (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :CHAVE_ACESSO, :TIPO,
   :NOTA_ENTRADA_RELACIONADA, :NOTA_SAIDA_RELACIONADA, :ID_NOTA_FISCAL_PRODUTOR, :MODELO, :SERIE,
   :NUMERO_DOCUMENTO, :DATA_EMISSAO)
)sql";

}  // namespace

void GravaDocumentosRelacionadosXML(TDataSet& d, double Empresa, double Nota, bool ChaveEModelo,
                                    bool ModeloAoAchar) {
  for (d.First(); !d.Eof(); d.Next()) {
    std::map<std::string, Variant> c{
        {"ID_NOTA_ENTRADA_DOCUMENTOS",
         Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS"))},
        {"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}};
    const std::string chave = d.FieldByName("chaveacesso")->AsString();
    const std::string modelo = d.FieldByName("Mod")->AsString();
    if (!chave.empty()) {
      if (ChaveEModelo) c["CHAVE_ACESSO"] = Variant(chave);
      c["TIPO"] = Variant("I");
      auto q = AbreQuery(kSqlBuscaNfe,
                         {{"CHAVE_ACESSO", Variant(chave)}, {"CODIGO_EMPRESA", Variant(Empresa)}});
      // When the key names several notes, the last one counts.
      for (q->First(); !q->Eof(); q->Next()) {
        const bool saida = q->FieldByName("TIPO_DOCUMENTO")->AsInteger() == 1;
        c["CHAVE_ACESSO"] = Variant(chave);
        if (ChaveEModelo || ModeloAoAchar) c["MODELO"] = Variant("NFE");
        c["TIPO"] = Variant(saida ? "S" : "E");
        c[saida ? "NOTA_SAIDA_RELACIONADA" : "NOTA_ENTRADA_RELACIONADA"] =
            q->FieldByName("SEQUENCIAL_NOTA")->Value();
        c[saida ? "NOTA_ENTRADA_RELACIONADA" : "NOTA_SAIDA_RELACIONADA"] = Variant();
      }
    } else if (modelo == "1" || modelo == "01" || modelo == "4" || modelo == "04") {
      TDateTime emissao{};
      const bool temData = TryStrToDate(d.FieldByName("DataEmissao")->AsString(), emissao);
      const std::string valor = Trim(d.FieldByName("Valor")->AsString());
      const std::string serie = d.FieldByName("serie")->AsString();
      const std::string numero = FloatToStr(d.FieldByName("Nota")->AsFloat());
      c["MODELO"] = Variant(modelo == "1" || modelo == "01" ? "NF" : "NFP");
      // Each document is sought by its own data, its total only when it
      // gives one.
      std::vector<std::pair<std::string, Variant>> busca{
          {"DATA_EMISSAO", temData ? Variant(DateOf(emissao)) : Variant()},
          {"ESPECIE", Variant(d.FieldByName("especie")->AsString())},
          {"NUMERO", Variant(d.FieldByName("Nota")->AsFloat())},
          {"SERIE", Variant(serie)}};
      const bool comValor = !valor.empty() && valor != "0";
      if (comValor) busca.emplace_back("VALOR_TOTAL", Variant(ValorTextoXML(valor)));
      auto q = AbreQuery(comValor ? kSqlNotaProdutorComValor : kSqlNotaProdutor, busca);
      if (!q->IsEmpty()) {
        q->Last();
        c["TIPO"] = Variant("R");
        c["ID_NOTA_FISCAL_PRODUTOR"] = q->Fields(0)->Value();
      } else {
        c["TIPO"] = Variant("I");
        c["SERIE"] = Variant(serie);
        c["NUMERO_DOCUMENTO"] = Variant(numero);
        c["DATA_EMISSAO"] = temData ? Variant(emissao) : Variant();
      }
    }
    std::vector<std::pair<std::string, Variant>> parametros;
    for (const char* nome :
         {"ID_NOTA_ENTRADA_DOCUMENTOS", "SEQUENCIAL_NOTA_ENTRADA", "CHAVE_ACESSO", "TIPO",
          "NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "ID_NOTA_FISCAL_PRODUTOR", "MODELO",
          "SERIE", "NUMERO_DOCUMENTO", "DATA_EMISSAO"}) {
      auto i = c.find(nome);
      parametros.emplace_back(nome, i == c.end() ? Variant() : i->second);
    }
    ExecutaSQL(kSqlInsereDocumento, parametros);
  }
}

}  // namespace vorta
