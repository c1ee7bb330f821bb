#include "edocs/tests/MDFeTest.h"

#include "edocs/console/U_eDoc.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"

namespace vorta {

std::string MDFeTest::NovoMDFe(int id, const std::string& situacao) {
  const std::string chave = "3126121122233300018158001" + FormatFloat("000000000", id) + "1" +
                            FormatFloat("00000000", id) + "9";
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, "
      "SERIE, MODELO_CODIGO_DOCUMENTO, SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, "
      "DATA_EMISSAO, TIPO_TRANSPORTADOR, PLACA, TOTAL_VALOR_MERCADORIA_TRANSP, "
      "TOTAL_PESO_BRUTO_CARGA, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, TIPO_AMBIENTE, TIPO_EMITENTE, "
      "MODALIDADE_TRANSPORTE, PROCESSO_EMISSAO, PROCESSO_EMISSAO_VERSAO, "
      "UF_CARREGAMENTO_INICIAL, UF_DESCARREGAMENTO_FINAL, TOTAL_QUANTIDADE_NFE, "
      "TOTAL_UNIDADE_MEDIDA_CARGA, TIPO_CARGA, PRODUTO_PREDOMINANTE, USUARIO_CRIACAO, "
      "EMITENTE_ID_ENTIDADE) VALUES (:ID, 1, 7, :ID, '1', '58', :SITUACAO, 'F', 1, :DATA, "
      "'ETC', 'ABC1D23', 25000.5, 12000, :CHAVE, 9, 2, 1, 1, 0, '3.00', 'MG', 'SP', 2, '01', 5, "
      "'CARNE BOVINA', 'VORTA', NULL)",
      {{"ID", Variant(id)},
       {"SITUACAO", Variant(situacao)},
       {"DATA", Variant(TDateTime(kInicio))},
       {"CHAVE", Variant(chave)}});
  return chave;
}

void MDFeTest::ColunaMDFe(int id, const std::string& coluna, const std::string& valor) {
  db.exec("UPDATE VORTA_FIS.MDFE SET " + coluna + " = " + valor + " WHERE ID_MDFE = :ID",
          {{"ID", Variant(id)}});
}

Variant MDFeTest::ValorMDFe(int id, const std::string& coluna) {
  auto r = db.exec("SELECT " + coluna + " FROM VORTA_FIS.MDFE WHERE ID_MDFE = :ID",
                   {{"ID", Variant(id)}});
  return r.Rows.empty() ? Variant() : r.Rows[0][0];
}

TF_eDoc& MDFeTest::MDFes(const std::vector<int>& ids, const std::function<void(TF_eDoc&)>& pessoa) {
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
    if (pessoa) pessoa(f);
    if (f.Modal() && f.ModalResult() == mrNone) f.Close();
  });
  LimpaClausulaIn(16);
  for (int id : ids) InsereClausulaIn(16, Variant(id));
  F_eDoc->gerenciarMDFe();
  return *F_eDoc;
}

void MDFeTest::MDFeAutorizado(int id) {
  const std::string chave = NovoMDFe(id, "A");
  edoc::ManagerEdocStandIn::Documento doc;
  doc.Tipo = "mdfe";
  doc.Chave = chave;
  doc.Numero = std::to_string(id);
  doc.Serie = "1";
  doc.FormaEmissao = "1";
  doc.Situacao = "AUTORIZADA";
  doc.CStat = "100";
  doc.Motivo = "Autorizado o uso do MDF-e";
  doc.Protocolo = "9310000000000" + std::to_string(id);
  doc.DataAutorizacao = "15/03/2024 10:00:00";
  manager.Guarda(doc);
  ColunaMDFe(id, "NUMERO_PROTOCOLO", "'" + doc.Protocolo + "'");
  ColunaMDFe(id, "DATA_AUTORIZACAO", "DATA_EMISSAO");
}

}  // namespace vorta
