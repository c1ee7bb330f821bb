/*
 * Sends sales coupons to a SAT through an HTTP manager service, then queries, cancels and prints
 * them. A TSAT loads its settings in the constructor, from a coupon or just from a terminal, and
 * configures the connection last. Sending turns three tag queries into tx2 text, posts it, stores
 * it in the coupon row, parses the delimited reply, queries the SAT to update the row and finally
 * prints. Replies are split by free functions into a TRetornoSAT, whose fields are copied to
 * members that later steps read. The queries live on one shared form, F_SAT, created on demand and
 * freed by the TSAT destructor.
 */
#include "edocs/nfce_sat/U_SAT.h"

#include "frame/Rotinas.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/KeyStore.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"

namespace vorta {

// Shared by every TSAT: FormSAT creates it when null and ~TSAT frees it and sets it back to null.
TF_SAT* F_SAT = nullptr;

namespace {

// The four Sat* credentials that conecta reads are kept under this key.
constexpr const char* kChaveConfiguracao = "Software\\Corvella\\Vorta\\PDV";

// The coupon with its sale point's SAT settings and, for an identified
// customer, the address the document carries: the rural property's the
// coupon delivers to (its town from its postcode), else the customer's.
constexpr const char* kSqlPDVCupom = R"sql(
SELECT C.SEQUENCIAL_PDV, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER,
       C.TIPO_EMISSAO_NFCE, PDV.NFCE_IMPRESSORA, PDV.SAT_SERIE, PDV.SAT_PORTA, PDV.SAT_IP,
       PDV.SAT_VERSAO, PDV.SAT_SIGN_AC, PDV.FORMA_IMPRESSAO, P.SAT_DELIMITADOR,
       P.CNPJ_SOFTWARE_HOUSE, PE.SAT_ID_MODELO_DOCUMENTO,
       CASE WHEN C.CPF = '00000000000' THEN 0 ELSE 1 END INFORMADO_CLIENTE,
       NVL2(PR.ID, PR.ENDERECO, CLI.ENDERECO) CLI_END, NVL2(PR.ID, PR.BAIRRO, CLI.BAIRRO) CLI_BAIRRO,
       INITCAP(NVL2(PR.ID, PR.CIDADE, CC.NOME)) CLI_MUNI, NVL2(PR.ID, PR.UF, CC.UF) CLI_UF, C.ID_CUPOM
  FROM VORTA_PDV.CUPOM C
  JOIN VORTA_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV
  LEFT JOIN VORTA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_PDV.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN VORTA_PDV.CIDADE CC ON CC.ID_CIDADE = CLI.ID_CIDADE
  LEFT JOIN (SELECT R.ID_PROPRIEDADE_RURAL ID, R.ENDERECO, NVL(R.BAIRRO, CEPR.BAIRRO) BAIRRO,
                    CR.DESCRICAO CIDADE, CR.UF
               FROM VORTA_PEC.PROPRIEDADE_RURAL R
               LEFT JOIN VORTA_FIN.CEP CEPR ON CEPR.CEP = R.CEP
               LEFT JOIN VORTA_FIN.CIDADE CR ON CR.ID_CIDADE = CEPR.CODIGO_CIDADE) PR
         ON PR.ID = C.ID_PROPRIEDADE_RURAL
 WHERE C.ID_CUPOM = :ID_CUPOM
)sql";

// Terminal settings without a coupon; it brings neither the delimiter nor the customer data that
// kSqlPDVCupom supplies.
constexpr const char* kSqlParametroPDV = R"sql(
SELECT SAT_PORTA, SAT_IP, SEQUENCIAL_PDV, NFCE_IMPRESSORA, SAT_SERIE, FORMA_IMPRESSAO
  FROM VORTA_PDV.PDV
 WHERE SEQUENCIAL_PDV = :SEQUENCIAL_PDV
)sql";

// Each column alias becomes a tag name in the tx2 text, so renaming or reordering columns changes
// what is sent. A ' ' value keeps the tag with empty content, while NULL drops the tag altogether:
// without a rural property CNPJ, an 11-digit CPF of a customer outside 'EX' gives an empty
// CNPJ_E02 and a filled CPF_E03. FIM must stay last, because GerarTags stops there. With
// environment 2, fixed numbers replace the company's own CNPJ and IE.
constexpr const char* kSqlTagsSAT = R"sql(
SELECT TRIM(PDV.SAT_VERSAO) versaoDadosEnt_A03,
       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '22222222222222' ELSE P.CNPJ_SOFTWARE_HOUSE END CNPJ_B11,
       TRIM(PDV.SAT_SIGN_AC) signAC_B12,
       LPAD(TO_CHAR(C.SEQUENCIAL_PDV), 3, '0') numeroCaixa_B14,
       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '11111111111111'
            ELSE LPAD(VORTA_PDV.SO_NUMERO(E.CNPJ), 14, '0') END CNPJ_C02,
       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '111111111111'
            ELSE NVL(VORTA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') END IE_C12,
       ' ' IM_C13,
       ' ' cRegTribISSQN_C15,
       'N' indRatISSQN_C16,
       CASE WHEN PR.CNPJ IS NOT NULL THEN CASE WHEN C.CPF IS NOT NULL THEN PR.CNPJ ELSE ' ' END
            WHEN LENGTH(C.CPF) = 14 AND C.CPF <> '00000000000' AND NVL(CC.UF, ' ') <> 'EX' THEN C.CPF
            ELSE ' ' END CNPJ_E02,
       CASE WHEN PR.CNPJ IS NULL AND LENGTH(C.CPF) < 14 AND C.CPF <> '00000000000' AND NVL(CC.UF, ' ') <> 'EX'
            THEN C.CPF END CPF_E03,
       CLI.RAZAO_SOCIAL XNOME_E04,
       CASE WHEN C.CPF <> '00000000000' THEN NVL2(PR.ID, PR.ENDERECO, CLI.ENDERECO) END xLgr_G02,
       CASE WHEN C.CPF <> '00000000000' THEN NVL(TRIM(NVL2(PR.ID, PR.NUMERO, CLI.NUMERO)), 'S/N') END nro_G03,
       NULL xCpl_G04,
       CASE WHEN C.CPF <> '00000000000' THEN NVL2(PR.ID, PR.BAIRRO, CLI.BAIRRO) END xBairro_G05,
       CASE WHEN C.CPF <> '00000000000' THEN INITCAP(NVL2(PR.ID, PR.CIDADE, CC.NOME)) END xMun_G06,
       CASE WHEN C.CPF <> '00000000000' THEN NVL2(PR.ID, PR.UF, CC.UF) END UF_G07,
       VORTA_PDV.FORMAT_VALOR_NFCE(CASE WHEN NVL(C.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN C.VALOR_APROXIMADO_TRIBUTOS
                                        ELSE NVL(C.VALOR_TOTAL_TRIBUTOS, 0) END, 2) vCFeLei12741_W22,
       '#FIM TAGS#' FIM
  FROM VORTA_PDV.CUPOM C
  JOIN VORTA_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV
  JOIN VORTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_PDV.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN VORTA_PDV.CIDADE CC ON CC.ID_CIDADE = CLI.ID_CIDADE
  LEFT JOIN (SELECT R.ID_PROPRIEDADE_RURAL ID, VORTA_PDV.SO_NUMERO(R.CNPJ_PROPRIEDADE) CNPJ, R.ENDERECO,
                    R.NUMERO, NVL(R.BAIRRO, CEPR.BAIRRO) BAIRRO, CR.DESCRICAO CIDADE, CR.UF
               FROM VORTA_PEC.PROPRIEDADE_RURAL R
               LEFT JOIN VORTA_FIN.CEP CEPR ON CEPR.CEP = R.CEP
               LEFT JOIN VORTA_FIN.CIDADE CR ON CR.ID_CIDADE = CEPR.CODIGO_CIDADE) PR
         ON PR.ID = C.ID_PROPRIEDADE_RURAL
 WHERE C.ID_CUPOM = :P_ID_CUPOM
)sql";

// One row per item, in insertion order. nItem_H02 counts the rows up to the current one, so
// SEQUENCIAL_INS values 3, 7 and 9 are numbered 1, 2 and 3 even though there are gaps. Discount
// and surcharge add the item's part to the sale's part and are left out when the sum is zero. PIS
// and COFINS rates are stored as percentages and sent as fractions, 1.65 becoming 0.0165; CST 03
// sends quantity and value instead of base and rate, and CST 04 sends neither pair.
constexpr const char* kSqlTagsSatItem = R"sql(
SELECT (SELECT COUNT(1) FROM VORTA_PDV.CUPOM_ITEM X
         WHERE X.ID_CUPOM = I.ID_CUPOM AND X.SEQUENCIAL_INS <= I.SEQUENCIAL_INS) nItem_H02,
       PR.CODIGO_PRODUTO cProd_I02,
       NULL cEAN_I03,
       PR.DESCRICAO xProd_I04,
       CASE WHEN PR.NCM = '99' THEN PR.NCM ELSE LPAD(REPLACE(PR.NCM, '.', ''), 8, '0') END NCM_I05,
       CASE WHEN PR.CEST IS NOT NULL THEN LPAD(REPLACE(PR.CEST, '.', ''), 7, '0') END CEST_I05C,
       I.CODIGO_NATUREZA_OPERACAO CFOP_I06,
       PR.UNIDADE uCom_I07,
       VORTA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) qCom_I08,
       VORTA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) vUnCom_I09,
       'A' indRegra_I11,
       CASE WHEN NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0) <> 0
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0), 2) END vDesc_I12,
       CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) <> 0
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0), 2) END vOutro_I13,
       VORTA_PDV.FORMAT_VALOR_NFCE(CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS
                                        ELSE NVL(I.VALOR_TOTAL_TRIBUTOS, 0) END, 2) VITEM12741_M02,
       CASE WHEN I.ORIGEM = 9 THEN '0' ELSE TO_CHAR(I.ORIGEM) END Orig_N06,
       CASE WHEN I.ICMS_CST BETWEEN '000' AND '290' THEN SUBSTR(I.ICMS_CST, 2, 2) END CST_N07,
       CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900')
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END pICMS_N08,
       CASE WHEN I.ICMS_CST IN ('101', '102', '201', '202', '500', '900') THEN SUBSTR(I.ICMS_CST, 2, 2) END CSOSN_N10,
       I.PIS_CST CST_Q07,
       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.PIS_BASE_CALCULO, 2) END vBC_Q08,
       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA / 100, 4) END pPIS_Q09,
       CASE WHEN I.PIS_CST = '03' THEN TO_CHAR(I.QUANTIDADE) END qBCProd_Q11,
       CASE WHEN I.PIS_CST = '03' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 2) END vAliqProd_Q12,
       I.COFINS_CST CST_S07,
       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.COFINS_BASE_CALCULO, 2) END vBC_S08,
       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA / 100, 4) END pCOFINS_S09,
       CASE WHEN I.COFINS_CST = '03' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 2) END qBCProd_S11,
       CASE WHEN I.COFINS_CST = '03' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 2) END vAliqProd_S12,
       NULL vDeducISSQN_U02, NULL vAliq_U04, NULL cMunFG_U06, NULL cListServ_U07,
       NULL cServTribMun_U08, NULL cNatOp_U09, NULL indIncFisc_U10, NULL infAdProd_V01,
       '#FIM TAGS#' FIM
  FROM VORTA_PDV.CUPOM_ITEM I
  JOIN VORTA_PDV.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO
 WHERE I.ID_CUPOM = :P_ID_CUPOM
 ORDER BY I.SEQUENCIAL_INS
)sql";

// Card receipts made at the terminal and typed ones; cash with the change.
constexpr const char* kSqlTagsRecebCupom = R"sql(
SELECT FP.CODIGO_FORMA_PGTO_SEFAZ cMP_WA03,
       VORTA_PDV.FORMAT_VALOR_NFCE(CR.VALOR + CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '01' AND NVL(CR.ORIGEM, 'M') = 'M'
                                                   THEN NVL(C.VALOR_TROCO, 0) ELSE 0 END, 2) vMP_WA04,
       NULL cAdmC_WA05,
       '#FIM TAGS#' FIM
  FROM VORTA_PDV.CUPOM_RECEBIMENTO CR
  JOIN VORTA_PDV.CUPOM C ON C.ID_CUPOM = CR.ID_CUPOM
  JOIN VORTA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO
 WHERE CR.ID_CUPOM = :P_ID_CUPOM
   AND ((CR.ORIGEM = 'T' AND FP.CODIGO_FORMA_PGTO_SEFAZ <> '01'
         AND EXISTS (SELECT 1 FROM VORTA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CRT')
         AND NOT EXISTS (SELECT 1 FROM VORTA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CNC'))
        OR NVL(CR.ORIGEM, 'M') = 'M')
 ORDER BY CR.ID_CUPOM_RECEBIMENTO
)sql";

// Holds no COMMIT of its own, whereas the block that updates the situation ends with one.
constexpr const char* kSqlGravarTX2 = R"sql(
BEGIN UPDATE VORTA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM; END;
)sql";

// Only a change of situation is written; the first authorisation keeps
// its date.
constexpr const char* kSqlAtualizarCupom = R"sql(
BEGIN
  UPDATE VORTA_PDV.CUPOM
     SET SITUACAO = :SITUACAO, CHAVE_ACESSO = :CHAVE_ACESSO, NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO,
         SERIE_NFE = :SERIE_NFE,
         DATA_AUTORIZACAO = CASE WHEN :SITUACAO = 'A' AND DATA_AUTORIZACAO IS NULL
                                 THEN TO_DATE(:DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') ELSE DATA_AUTORIZACAO END
   WHERE ID_CUPOM = :ID_CUPOM
     AND NVL(SITUACAO, ' ') <> :SITUACAO;
  COMMIT;
END;
)sql";

// Only prepares the query on the coupon connection; whoever uses it must bind the parameter and
// open it.
TQuery* QueryCupom(TComponent* dono, const std::string& nome, const char* sql) {
  TQuery* q = make<TQuery>(dono, nome);
  q->SetDatabase(&ConexaoCupom());
  q->SQL.SetText(sql);
  return q;
}

// An empty part is found in every text, so callers for whom that matters must test for it first,
// as ExigeDelimitador does.
bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

}  // namespace

// Both coupon queries run the same SQL and differ only in the helper that creates them; the TSAT
// constructor picks one by connection type.
TF_SAT::TF_SAT(TComponent* owner) : TForm(owner) {
  Caption = "SAT";
  Q_PDV_CUPOM = QueryCupom(this, "Q_PDV_CUPOM", kSqlPDVCupom);
  Q_PDV_CUPOM_DBE = QueryDaTela(this, "Q_PDV_CUPOM_DBE", kSqlPDVCupom);
  Q_PARAMETRO_PDV = QueryCupom(this, "Q_PARAMETRO_PDV", kSqlParametroPDV);
  Q_TagsSAT = QueryCupom(this, "Q_TagsSAT", kSqlTagsSAT);
  Q_TagsSatItem = QueryCupom(this, "Q_TagsSatItem", kSqlTagsSatItem);
  Q_TagsRecebCupom = QueryCupom(this, "Q_TagsRecebCupom", kSqlTagsRecebCupom);
}

// Appends one "name=value" line per column of the current row; moving through the rows is the
// caller's job.
void TF_SAT::GerarTags(std::vector<std::string>& arquivo, TDataSet& Q_Tags) {
  for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
    TField* f = Q_Tags.Fields(i);
    // The marker column ends the tag list and is not written itself, so a column placed after it
    // would never reach the file.
    if (UpperCase(f->FieldName()) == "FIM") break;
    // NULL means the tag is absent. A query that needs the tag present but empty returns a blank
    // instead, which Trim reduces to nothing after the "=".
    if (f->IsNull()) continue;
    // The lines are later joined with CR LF, so a line break left inside a value would be read as
    // the start of another tag.
    arquivo.push_back(f->FieldName() + "=" +
                      Trim(TextoEmUmaLinha(ReplaceCaracteres(f->AsString()))));
  }
}

namespace {

// Creates the form on first use, and again after a TSAT destructor has freed it.
TF_SAT& FormSAT() {
  if (!F_SAT) F_SAT = make<TF_SAT>(&Application(), "F_SAT");
  return *F_SAT;
}

}  // namespace

// Must run after the address, port and delimiter members are filled, since it passes them on to
// the connection. The credentials come from the machine's configuration rather than the database,
// with an empty string as the fallback.
void TSAT::conecta() {
  KeyStore chaves;
  TManagerEdoc::Conexao c;
  c.Host = FIpSat;
  c.Porta = FPortaSat;
  c.Delimitador = FDelimitador;
  c.Cnpj = chaves.ReadString(kChaveConfiguracao, "SatCnpj", "");
  c.Grupo = chaves.ReadString(kChaveConfiguracao, "SatGrupo", "");
  c.Usuario = chaves.ReadString(kChaveConfiguracao, "SatUsuario", "");
  c.Senha = chaves.ReadString(kChaveConfiguracao, "SatSenha", "");
  sat_.Configura(c);
}

// Loads everything needed to send a coupon and refuses to build the object if a required setting
// is missing, so no request goes out with incomplete configuration.
TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) {
  TF_SAT& f = FormSAT();
  TQuery& q = tipoConexao == TTipoConexao::tcDBE ? *f.Q_PDV_CUPOM : *f.Q_PDV_CUPOM_DBE;
  // The query belongs to the shared form and may still be open from an earlier TSAT whose
  // constructor threw, as the destructor does not run in that case. It has to be closed before the
  // new parameter is applied.
  q.Close();
  q.ParamByName("ID_CUPOM").SetValue(Variant(id_cupom));
  q.Open();
  FPortaSat = q.FieldByName("SAT_PORTA")->AsString();
  FIpSat = q.FieldByName("SAT_IP")->AsString();
  FSequencialPDV = ValorOuZero(q.FieldByName("SEQUENCIAL_PDV")->Value());
  FNumeroCupom = q.FieldByName("NUMERO_CUPOM")->AsString();
  FDelimitador = q.FieldByName("SAT_DELIMITADOR")->AsString();
  FNomeImpressora = q.FieldByName("NFCE_IMPRESSORA")->AsString();
  FSerie = q.FieldByName("SAT_SERIE")->AsString();
  FFormaImpressao = q.FieldByName("FORMA_IMPRESSAO")->AsString();
  // This text form of the id goes out as IdIntegracao and is also the filter in ConsultarCFeSAT;
  // the two must match for a sent coupon to be found again.
  FIdCupom = NumeroSQL(id_cupom);
  if (FPortaSat.empty() || FIpSat.empty())
    throw Exception(
        "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
  if (FDelimitador.empty())
    throw Exception(
        "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na vorta_pdv.parametros campo sat_delimitador.");
  // The software house CNPJ, version and signature are only checked for presence here. Their
  // values are read again by kSqlTagsSAT, where a NULL would silently drop the tag.
  if (q.FieldByName("CNPJ_SOFTWARE_HOUSE")->AsString().empty())
    throw Exception("O CNPJ da Software House não está parametrizado.");
  if (q.FieldByName("SAT_VERSAO")->AsString().empty())
    throw Exception("A versão do SAT utilizado não está parametrizada.");
  if (q.FieldByName("SAT_ID_MODELO_DOCUMENTO")->AsString().empty())
    throw Exception("O modelo de documento utilizado para o SAT não está parametrizado.");
  if (q.FieldByName("SAT_SIGN_AC")->AsString().empty())
    throw Exception("A assinatura do SAT não está parametrizada.");
  // The flag is 0 for a CPF of eleven zeros, the unidentified customer, who needs no address. For
  // the others, the four address parts are demanded before anything is sent.
  if (ValorOuZero(q.FieldByName("INFORMADO_CLIENTE")->Value()) == 1) {
    if (q.FieldByName("CLI_UF")->AsString().empty())
      throw Exception(
          "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
    if (q.FieldByName("CLI_MUNI")->AsString().empty())
      throw Exception(
          "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente.");
    if (q.FieldByName("CLI_BAIRRO")->AsString().empty())
      throw Exception(
          "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.");
    if (q.FieldByName("CLI_END")->AsString().empty())
      throw Exception(
          "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente.");
  }
  conecta();
}

// Loads only connection and printing settings for a terminal. The delimiter and coupon id are not
// read on this path, and the reply readers throw when the delimiter is empty.
TSAT::TSAT(double sequencialPDV) {
  TF_SAT& f = FormSAT();
  TQuery& q = *f.Q_PARAMETRO_PDV;
  q.Close();
  q.ParamByName("SEQUENCIAL_PDV").SetValue(Variant(sequencialPDV));
  q.Open();
  FPortaSat = q.FieldByName("SAT_PORTA")->AsString();
  FIpSat = q.FieldByName("SAT_IP")->AsString();
  FSequencialPDV = sequencialPDV;
  FNomeImpressora = q.FieldByName("NFCE_IMPRESSORA")->AsString();
  FSerie = q.FieldByName("SAT_SERIE")->AsString();
  FFormaImpressao = q.FieldByName("FORMA_IMPRESSAO")->AsString();
  if (FPortaSat.empty() || FIpSat.empty())
    throw Exception(
        "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
  conecta();
}

// The form may already have been freed by another TSAT, hence the null test. Clearing the pointer
// afterwards makes the next FormSAT call build a new form instead of using a freed one.
TSAT::~TSAT() {
  if (!F_SAT) return;
  for (TQuery* q : {F_SAT->Q_PDV_CUPOM, F_SAT->Q_PARAMETRO_PDV, F_SAT->Q_TagsSAT,
                    F_SAT->Q_TagsSatItem, F_SAT->Q_TagsRecebCupom})
    q->Close();
  F_SAT->Free();
  F_SAT = nullptr;
}

// Fills rCFe.NFCe with the tx2 lines in a fixed order: header, coupon tags, one block per item,
// one block per payment, optional printer, SALVAR. enviarCFESat then posts and stores that same
// list.
void TSAT::GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, TQuery& q_Parametros, TRichEdit* mmFita) {
  (void)vExisteCST900;
  (void)mmFita;
  // Relies on the form made by the constructor still existing; destroying any TSAT frees it.
  TF_SAT& f = *F_SAT;
  std::vector<std::string>& texto = rCFe.NFCe;
  // Assigning the list discards lines left from an earlier attempt. The id here comes from the
  // constructor while the tag queries use rCFe.id_NFCe, so both must refer to the same coupon.
  texto = {"Formato=tx2", "IdIntegracao=" + FIdCupom, "INCLUIR"};
  try {
    for (TQuery* q : {f.Q_TagsSAT, f.Q_TagsSatItem, f.Q_TagsRecebCupom}) {
      q->Close();
      q->ParamByName("P_ID_CUPOM").SetValue(Variant(rCFe.id_NFCe));
      q->Open();
    }
    f.GerarTags(texto, *f.Q_TagsSAT);
    // Each row is wrapped in its own INCLUIRITEM and SALVARITEM pair; a coupon with no item rows
    // produces no block.
    for (f.Q_TagsSatItem->First(); !f.Q_TagsSatItem->Eof(); f.Q_TagsSatItem->Next()) {
      texto.push_back("INCLUIRITEM");
      f.GerarTags(texto, *f.Q_TagsSatItem);
      texto.push_back("SALVARITEM");
    }
    for (f.Q_TagsRecebCupom->First(); !f.Q_TagsRecebCupom->Eof(); f.Q_TagsRecebCupom->Next()) {
      texto.push_back("INCLUIRPARTE=PAGAMENTO");
      f.GerarTags(texto, *f.Q_TagsRecebCupom);
      texto.push_back("SALVARPARTE=PAGAMENTO");
    }
    // The printer is named only for forma "E" and only when one is configured; otherwise the line
    // is omitted. q_Parametros must be open on a row with both columns.
    if (q_Parametros.FieldByName("FORMA_IMPRESSAO")->AsString() == "E" &&
        !q_Parametros.FieldByName("NFCE_IMPRESSORA")->AsString().empty())
      texto.push_back("Impressora=" + q_Parametros.FieldByName("NFCE_IMPRESSORA")->AsString());
    texto.push_back("SALVAR");
    f.Q_TagsSAT->Close();
  } catch (const std::exception& e) {
    // Only the header query is closed here; the item and payment queries stay open until the next
    // run closes them or the destructor does. The rethrow keeps the message but not the original
    // exception type.
    f.Q_TagsSAT->Close();
    throw Exception(e.what());
  }
}

// Joins the lines with CR LF exactly as enviarCFESat does, so TXT2 holds the text that was sent,
// before URL encoding.
void TSAT::gravarTX2(const std::vector<std::string>& texto) {
  try {
    std::string t;
    for (const std::string& l : texto) t += l + "\r\n";
    ExecutaSQLCupom(kSqlGravarTX2, {{"TXT2", Variant(t)}, {"ID_CUPOM", Variant(FIdCupom)}});
  } catch (const std::exception& e) {
    throw Exception("Erro ao atualizar o TX2!\r" + std::string(e.what()));
  }
}

// Turns an error reply into a C++ exception, matching the word in any letter case. The message is
// what follows the second delimiter: with ";", "EXCEPTION;EErro;Falha;x" gives " Falha;x". With
// fewer than two delimiters the whole reply is used.
void TSAT::validarExcecaoSAT(const std::string& resposta) {
  if (!Contem(UpperCase(resposta), "EXCEPTION")) return;
  size_t p = resposta.find(FDelimitador);
  size_t q = p == std::string::npos ? std::string::npos : resposta.find(FDelimitador, p + 1);
  throw Exception(" " +
                  (q == std::string::npos ? resposta : resposta.substr(q + FDelimitador.size())));
}

namespace {

// Empty fields are kept, so positions stay stable: "a;;b" gives "a", "" and "b", and empty text
// gives one empty field. The delimiter must not be empty, or the search would match at the same
// place forever; the readers call ExigeDelimitador first for that reason.
std::vector<std::string> Campos(const std::string& texto, const std::string& d) {
  std::vector<std::string> r;
  size_t i = 0;
  while (true) {
    size_t p = texto.find(d, i);
    r.push_back(texto.substr(i, p == std::string::npos ? std::string::npos : p - i));
    if (p == std::string::npos) break;
    i = p + d.size();
  }
  return r;
}

// The rest of the text from the n-th delimiter on (that delimiter included).
std::string DesdeDelimitador(const std::string& texto, const std::string& d, int n) {
  // With n = 2 and ";", "P;07000;ok;x" returns ";ok;x", so delimiters inside a message survive.
  // Fewer than n delimiters return an empty string.
  size_t p = 0;
  for (int i = 0; i < n; ++i) {
    p = texto.find(d, i == 0 ? 0 : p + d.size());
    if (p == std::string::npos) return {};
  }
  return texto.substr(p);
}

// Also rejects an empty reply and one with a single field, as neither contains the delimiter.
void ExigeDelimitador(const std::string& resposta, const std::string& d) {
  if (d.empty() || !Contem(resposta, d))
    throw Exception(
        "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por favor verifique.");
}

}  // namespace

// Reply order is protocol, key, status, description. "77;CHAVE;06000;ok" gives Stat "06000" and
// Descricao ";ok", with the leading delimiter kept.
TRetornoSAT LeRetornoEnvioSAT(const std::string& resposta, const std::string& d) {
  ExigeDelimitador(resposta, d);
  auto c = Campos(resposta, d);
  TRetornoSAT r;
  r.Protocolo = c.size() > 0 ? c[0] : "";
  r.Chave = c.size() > 1 ? c[1] : "";
  r.Stat = c.size() > 2 ? c[2] : "";
  r.Descricao = DesdeDelimitador(resposta, d, 3);
  return r;
}

// The query reply has its own layout: the key comes first, the status third, and date, time and
// number are fields 5 to 7.
TRetornoSAT LeRetornoConsultaSAT(const std::string& resposta, const std::string& d) {
  ExigeDelimitador(resposta, d);
  auto c = Campos(resposta, d);
  // Counts fields from 1, so campo(3) is c[2]; a field beyond the end of a short reply comes back
  // empty.
  auto campo = [&](size_t n) { return c.size() >= n ? c[n - 1] : std::string(); };
  TRetornoSAT r;
  r.Chave = campo(1);
  r.Stat = campo(3);
  // "2024-03-15" becomes "20240315" and then "15/03/2024", the day-first form that the TO_DATE
  // mask in kSqlAtualizarCupom expects. Characters after the eighth are ignored, and a shorter
  // date gives an empty string.
  std::string data = StringReplace(campo(5), "-", "", true, false);
  r.DataEmissao = data.size() >= 8
                      ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4)
                      : std::string();
  r.HoraEmissao = campo(6);
  r.NumeroCupom = campo(7);
  r.Descricao = campo(10);
  return r;
}

// No key in this layout: the status is the second field, not the third as in the sending reply,
// and the description starts at the second delimiter.
TRetornoSAT LeRetornoCancelamentoSAT(const std::string& resposta, const std::string& d) {
  ExigeDelimitador(resposta, d);
  auto c = Campos(resposta, d);
  TRetornoSAT r;
  r.Protocolo = c.size() > 0 ? c[0] : "";
  r.Stat = c.size() > 1 ? c[1] : "";
  r.Descricao = DesdeDelimitador(resposta, d, 2);
  return r;
}

void TSAT::lerRetornoEnvioSAT(const std::string& resposta) {
  const TRetornoSAT r = LeRetornoEnvioSAT(resposta, FDelimitador);
  FProtocolo = r.Protocolo;
  FChave = r.Chave;
  FStat = r.Stat;
  FDescricao = r.Descricao;
}

// Leaves FProtocolo as it was, since the query reply supplies no protocol.
void TSAT::lerRetornoConsultaSAT(const std::string& resposta) {
  const TRetornoSAT r = LeRetornoConsultaSAT(resposta, FDelimitador);
  FChave = r.Chave;
  FStat = r.Stat;
  FDataEmissao = r.DataEmissao;
  FHoraEmissao = r.HoraEmissao;
  FNumeroCupomConsulta = r.NumeroCupom;
  // From here on the number reported by the SAT replaces the NUMERO_CUPOM loaded by the
  // constructor.
  FNumeroCupom = FNumeroCupomConsulta;
  FDescricao = r.Descricao;
}

void TSAT::lerRetornoCancelamentoSAT(const std::string& resposta) {
  const TRetornoSAT r = LeRetornoCancelamentoSAT(resposta, FDelimitador);
  FProtocolo = r.Protocolo;
  FStat = r.Stat;
  FDescricao = r.Descricao;
}

// Runs the whole sending sequence and returns the result of the follow-up query, not of the
// sending reply itself.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, TQuery& q_Parametros,
                                   TRichEdit* mmFita) {
  try {
    GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
    std::string texto;
    for (const std::string& l : rCFe.NFCe) texto += l + "\r\n";
    const std::string resposta = sat_.PostTexto("/ManagerAPIWeb/nfce/envia", CodificaURL(texto));
    // Stored before the reply is examined, so the text sent is kept even when the SAT refuses the
    // coupon.
    gravarTX2(rCFe.NFCe);
    validarExcecaoSAT(resposta);
    if (resposta.empty())
      throw Exception("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
    lerRetornoEnvioSAT(resposta);
    // Any status other than 06000 stops here, before the query and the printing.
    if (FStat != "06000") throw Exception("Problema ao Enviar CFe ao SAT: " + resposta);
    // The query refreshes FChave, which the print call uses, and writes the coupon's situation. An
    // exception while printing therefore reaches the caller after that update has been made.
    TRetornoManager r = ConsultarCFeSAT();
    ImprimirCFE(FChave);
    return r;
  } catch (const std::exception& e) {
    // Everything leaves as a plain Exception, so a TRegistroNaoEncontrado raised by the inner
    // query is not recognisable by type here.
    throw Exception("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r" +
                    std::string(e.what()));
  }
}

// Looks the coupon up by integration id, so it needs no access key and also works when the sending
// reply was lost.
TRetornoManager TSAT::ConsultarCFeSAT() {
  const std::string resposta =
      sat_.Get("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=" + FIdCupom);
  if (resposta.empty())
    throw Exception("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  // Checked before parsing so that an unknown coupon gets its own exception type, which a caller
  // can tell apart from a communication failure.
  if (Contem(AnsiUpperCase(resposta), AnsiUpperCase("Nenhum registro foi encontrado")))
    throw TRegistroNaoEncontrado("O Cupom Consultado não foi encontrado no SAT.");
  validarExcecaoSAT(resposta);
  lerRetornoConsultaSAT(resposta);
  TRetornoManager r;
  r.numero_documento = FNumeroCupomConsulta;
  r.chaveAcesso = FChave;
  // Only 06000 and 07000 set a situation. With another status, the key and number are still
  // returned but situacao stays empty, and atualizarCupom then writes nothing.
  if (FStat == "06000") {
    r.situacao = "A";
    r.codigoRetorno = "100";
    r.descricaoRetorno = "Autorizado o uso da CFe pelo SAT.";
  } else if (FStat == "07000") {
    r.situacao = "C";
    r.codigoRetorno = "101";
    r.descricaoRetorno = "Cancelamento Homologado pelo SAT.";
  }
  atualizarCupom(r.situacao);
  return r;
}

// Stores what lerRetornoConsultaSAT left in the members, so it must follow a query. When the row
// already has this situation the update matches nothing, and key, number and series stay as they
// were too.
void TSAT::atualizarCupom(const std::string& situacao) {
  if (situacao.empty()) return;
  try {
    ExecutaSQLCupom(kSqlAtualizarCupom,
                    {{"SITUACAO", Variant(situacao)},
                     {"CHAVE_ACESSO", Variant(FChave)},
                     {"NUMERO_DOCUMENTO", Variant(FNumeroCupomConsulta)},
                     {"SERIE_NFE", Variant(FSerie)},
                     {"DATA_AUTORIZACAO", Variant(FDataEmissao + " " + FHoraEmissao)},
                     {"ID_CUPOM", Variant(FIdCupom)}});
  } catch (const std::exception& e) {
    throw Exception("Falha ao atualizar o cupom! " + std::string(e.what()));
  }
}

// Asks for the cancellation and reports the outcome without touching the coupon row; recording it
// is left to the caller or to a later ConsultarCFeSAT.
TRetornoManager TSAT::CancelarCFESAT(const std::string& Chave_Acesso,
                                     const std::string& justificativa) {
  // The SAT records why the coupon was cancelled.
  const std::string resposta =
      sat_.Post("/ManagerAPIWeb/nfce/cancela",
                {{"chavenota", Chave_Acesso}, {"justificativa", justificativa}});
  validarExcecaoSAT(resposta);
  lerRetornoCancelamentoSAT(resposta);
  TRetornoManager r;
  r.protocoloCancelamento = FProtocolo;
  // A refusal is not thrown: the caller sees an empty situacao, with the status and the
  // description in descricaoRetorno.
  if (FStat == "07000") {
    r.situacao = "C";
    r.descricaoRetorno = FDescricao;
  } else {
    r.descricaoRetorno = "\r Problema ao Cancelar CFe pelo SAT. \r" + FStat + ": " + FDescricao;
  }
  return r;
}

// The return value depends on the mode: the server's reply for "E", or the address of the PDF
// otherwise.
std::string TSAT::ImprimirCFE(const std::string& chaveAcesso) {
  try {
    const std::string chave = CodificaURL(chaveAcesso);
    // In this mode the server prints by itself. Without a configured printer name the Impressora
    // parameter is left out of the request.
    if (FFormaImpressao == "E")
      return sat_.Get(
          "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=0" +
          "&ModoImpressao=impressora" +
          (FNomeImpressora.empty() ? "" : "&Impressora=" + CodificaURL(FNomeImpressora)) +
          "&quantidade=1");
    // With Url=1 the reply is used as the address of the PDF, which is then downloaded and printed
    // from this machine.
    const std::string endereco =
        sat_.Get("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=1&ModoImpressao=PDF");
    // The file name is built from the raw key, not from the URL-encoded one used in the request.
    const std::string arquivo = TNFCeTransmissao::ArquivoTemporarioChave(chaveAcesso, ".pdf");
    sat_.Baixa(endereco, arquivo);
    Shell::Print(arquivo);
    return endereco;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

}  // namespace vorta
