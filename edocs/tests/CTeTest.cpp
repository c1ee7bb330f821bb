#include "edocs/tests/CTeTest.h"

#include "edocs/console/U_eDoc.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"

namespace vorta {

CTeTest::CTeTest() {
  for (const char* sql : {
           "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 31 WHERE UF = 'MG'",
           "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 35 WHERE UF = 'SP'",
           "UPDATE VORTA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '3.00', CNPJ_RESP_TECNICO = "
           "'99888777000166', NOME_RESP_TECNICO = 'SUPORTE FISCAL', EMAIL_RESP_TECNICO = "
           "'suporte@exemplo.com.br', FONE_RESP_TECNICO = '3433330000' WHERE CODIGO_EMPRESA = 1",
           "INSERT INTO VORTA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL, "
           "DOCUMENTO_EMITIDO_FORA_SISTEMA) VALUES (1, 'FRETE PROPRIO', 0, 0)",
           "INSERT INTO VORTA_FIS.CTE_COMPONENTE_TRANSPORTE (ID_CTE_COMPONENTE_TRANSPORTE, "
           "CODIGO_MATERIAL) VALUES (1, 91)",
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (91, "
           "'FRETE PESO REFRIGERADO')",
           "INSERT INTO VORTA_FIS.CTE_TIPO_MEDIDA (CODIGO_UNIDADE_MEDIDA, TIPO_MEDIDA) VALUES "
           "('01', 'PESO BRUTO')",
       })
    db.exec(sql);
}

std::string CTeTest::NovoCTe(int id, const std::string& versaoModal) {
  const std::string numero = FormatFloat("000000000", id);
  const std::string chave =
      "3126121122233300018157001" + numero + "1" + FormatFloat("00000000", id) + "7";
  db.exec(
      "INSERT INTO VORTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO, "
      "NUMERO_DOCUMENTO, SERIE, ESPECIE, MODELO_DOCUMENTO_FISCAL, CCT, CFOP, CFOP_DESCRICAO, "
      "FORMA_PAGAMENTO, DATA_EMISSAO, TIPO_IMPRESSAO, FORMA_EMISSAO, TIPO_CTE, TIPO_SERVICO, "
      "VERSAO_MODAL, MODAL, CIDADE_INI_CMUN, CIDADE_INI_XMUN, CIDADE_INI_UF, CIDADE_FIM_CMUN, "
      "CIDADE_FIM_XMUN, CIDADE_FIM_UF, RETIRA, REMETENTE_ID_ENTIDADE, DESTINATARIO_ID_ENTIDADE, TOMADOR_PAPEL, "
      "VALOR_PRESTACAO_SERVICO_TOTAL, VALOR_PRESTACAO_SERV_RECEBER, ICMS_CST, ICMS_BASE_CALCULO, "
      "ICMS_ALIQUOTA, ICMS_VALOR, ICMS_SIMPLES_NACIONAL, VALOR_TOTAL_CARGA, PRODUTO_PREDOMINANTE, "
      "MRODO_RNTRC, REGISTRO_CIOT, ID_CATEGORIA_CTE, FECHADO, USUARIO_CRIACAO) VALUES (:ID, 1, "
      "'D', "
      ":CHAVE, :ID, '1', 'CTe', '57', '00000123', '6353', 'PRESTACAO DE SERVICO DE TRANSPORTE', "
      "1, :DATA, 1, 1, 0, 0, :VERSAO, '01', 3170107, 'UBERABA', 'MG', 3550308, 'SAO PAULO', 'SP', "
      "1, 100, 100, 3, 1500, 1500, '00', 1500, 12, 180, 0, 25000, 'CARNE BOVINA', '12345678', "
      "'123456789012', 1, 1, 'VORTA')",
      {{"ID", Variant(id)},
       {"CHAVE", Variant(chave)},
       {"DATA", Variant(TDateTime(kInicio))},
       {"VERSAO", Variant(versaoModal)}});
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, NFE_CHAVE_ACESSO) "
      "VALUES (:ID, :ID, '55', '31261211222333000181550010000004561000004568')",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_SERVICO_COMPONENTE (ID_CTE_SERVICO_COMPONENTE, ID_CTE, "
      "ID_CTE_COMPONENTE_TRANSPORTE, VALOR) VALUES (:ID, :ID, 1, 1500)",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE_MEDIDA, "
      "TIPO_MEDIDA, QUANTIDADE) VALUES (:ID, :ID, '01', 'KG', 10000)",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, CODIGO_EQUIPAMENTO, RENAVAM, "
      "PLACA, TARA, CAPACIDADE_KG, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO, TIPO_CARROCERIA, UF) "
      "VALUES (:ID * 10, :ID, 'CM01', '1234567', 'ABC1D23', 9000, 27000, 'P', '03', '02', 'MG')",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (:ID, "
      ":ID, 'JOSE DA ESTRADA', '123.456.789-01')",
      {{"ID", Variant(id)}});
  return chave;
}

void CTeTest::ColunaCTe(int id, const std::string& coluna, const std::string& valor) {
  db.exec("UPDATE VORTA_FIS.CTE SET " + coluna + " = " + valor + " WHERE ID_CTE = :ID",
          {{"ID", Variant(id)}});
}

TF_eDoc& CTeTest::CTes(const std::vector<int>& ids, const std::function<void(TF_eDoc&)>& pessoa) {
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
    if (pessoa) pessoa(f);
    if (f.Modal() && f.ModalResult() == mrNone) f.Close();
  });
  LimpaClausulaIn(15);
  for (int id : ids) InsereClausulaIn(15, Variant(id));
  F_eDoc->gerenciarCTe();
  return *F_eDoc;
}

std::string CTeTest::ChaveCTe(int id) const {
  return const_cast<CTeTest*>(this)->ValorCTe(id, "CHAVE_ACESSO").AsString();
}

Variant CTeTest::ValorCTe(int id, const std::string& coluna) {
  auto r =
      db.exec("SELECT " + coluna + " FROM VORTA_FIS.CTE WHERE ID_CTE = :ID", {{"ID", Variant(id)}});
  return r.Rows.empty() ? Variant() : r.Rows[0][0];
}

}  // namespace vorta
