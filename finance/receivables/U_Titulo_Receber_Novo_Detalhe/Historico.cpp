// The tabs that show what happened to the title, read only: its receipts
// ("Histórico Recebimento"), the borderô it was negotiated on
// ("Negociação"), the conversions it took part in ("Conversão"), its
// credit-bureau boleto ("Serasa/PEFIN"), the commissions it produced ("Comissão") and its cancelled
// settlements
// ("Hist. Cancelamento Baixa").
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// One row per receipt: bank receipts with their movement, post-dated
// cheques, invoice receipts recorded and awaiting approval, and the
// write-off of a title settled without any receipt row.
constexpr const char* kSqlBaixa = R"sql(
SELECT * FROM (
SELECT /*PRG #4050*/ RT.DATA, RT.USUARIO, RT.DATA_CRIACAO, RT.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       SUBSTR(TB.DESCRICAO, 1, 30) DESCRICAO_BAIXA, SUBSTR(MB.ESPECIE, 1, 3) ESPECIE,
       SUBSTR(NVL(MB.DOCUMENTO, '0'), 1, 40) DOCUMENTO, NVL(MB.DATA, RT.DATA) DATA_LIQUIDACAO,
       NVL(CC.CODIGO_BANCO, 0) BANCO, SUBSTR(NVL(AG.CODIGO_AGENCIA, '0'), 1, 10) AGENCIA,
       NVL(CC.NUMERO_CONTA, 0) CONTA, RT.VALOR_BRUTO VALOR,
       NVL(RT.ACRESCIMO1, 0) + NVL(RT.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RT.DESCONTO1, 0) + NVL(RT.DESCONTO2, 0) DESCONTOS, RT.VALOR_LIQUIDO,
       SUBSTR(I.CIFRA, 1, 3) CIFRA, RT.VALOR_COTACAO, RT.NUMERO_COMPROVANTE_RETENCAO,
       RT.DATA_PAGAMENTO, RT.NUMERO_FATURA, NULL OBSERVACAO, 'Aprovação' SITUACAO
  FROM VORTA_FIN.RECEBIMENTO_TITULO RT, VORTA_FIN.MOVIMENTO_BANCARIO MB, VORTA_FIN.CONTA_CORRENTE CC,
       VORTA_FIN.AGENCIA AG, VORTA_FIN.TIPO_BAIXA TB, VORTA_FIN.INDICE I
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :sequencial
   AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+) = RT.SEQUENCIAL_MOVIMENTO_BANCARIO
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = MB.SEQUENCIAL_CONTA_CORRENTE
   AND AG.SEQUENCIAL_AGENCIA (+) = CC.SEQUENCIAL_AGENCIA
   AND TB.CODIGO_TIPO_BAIXA (+) = RT.CODIGO_TIPO_BAIXA
   AND I.CODIGO_INDICE (+) = RT.CODIGO_INDICE
UNION ALL
SELECT RC.DATA, RC.USUARIO, RC.DATA_CRIACAO, RC.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       SUBSTR(TB.DESCRICAO, 1, 30) DESCRICAO_BAIXA, 'PRE' ESPECIE,
       SUBSTR(CP.NUMERO_CHEQUE, 1, 40) DOCUMENTO, NULL DATA_LIQUIDACAO,
       NVL(CP.CODIGO_BANCO, 0) BANCO, SUBSTR(CP.CODIGO_AGENCIA, 1, 10) AGENCIA,
       NVL(CP.NUMERO_CONTA, 0) CONTA, RC.VALOR_BRUTO VALOR,
       NVL(RC.ACRESCIMO1, 0) + NVL(RC.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RC.DESCONTO1, 0) + NVL(RC.DESCONTO2, 0) DESCONTOS, RC.VALOR_LIQUIDO,
       SUBSTR(I.CIFRA, 1, 3) CIFRA, RC.VALOR_COTACAO, RC.NUMERO_COMPROVANTE_RETENCAO,
       RC.DATA_PAGAMENTO, RC.NUMERO_FATURA, NULL OBSERVACAO, 'Aprovação' SITUACAO
  FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE RC, VORTA_FIN.LINK_RECEBIMENTO_CHEQUE L,
       VORTA_FIN.CHEQUE_PRE CP, VORTA_FIN.TIPO_BAIXA TB, VORTA_FIN.INDICE I
 WHERE RC.SEQUENCIAL_TITULO_RECEBER = :sequencial
   AND L.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE
   AND CP.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE
   AND TB.CODIGO_TIPO_BAIXA (+) = RC.CODIGO_TIPO_BAIXA
   AND I.CODIGO_INDICE (+) = RC.CODIGO_INDICE
UNION ALL
SELECT RF.DATA, RF.USUARIO, RF.DATA_CRIACAO, RF.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       SUBSTR(TB.DESCRICAO, 1, 30) DESCRICAO_BAIXA, 'FAT' ESPECIE,
       SUBSTR(T.NUMERO_TITULO, 1, 40) DOCUMENTO, NULL DATA_LIQUIDACAO, 0 BANCO, NULL AGENCIA, 0 CONTA,
       RF.VALOR_BRUTO VALOR, NVL(RF.ACRESCIMO1, 0) + NVL(RF.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RF.DESCONTO1, 0) + NVL(RF.DESCONTO2, 0) DESCONTOS, RF.VALOR_LIQUIDO,
       (SELECT SUBSTR(IM.CIFRA, 1, 3) FROM VORTA.CONFIG_VORTA CV, VORTA_FIN.INDICE IM
         WHERE IM.CODIGO_INDICE = DECODE(T.CODIGO_INDICE, CV.MOEDA_ESTRANGEIRA2, CV.MOEDA_ESTRANGEIRA2,
                                         CV.MOEDA_ESTRANGEIRA1, CV.MOEDA_ESTRANGEIRA1, CV.MOEDA_NACIONAL)) CIFRA,
       RF.VALOR_COTACAO, RF.NUMERO_COMPROVANTE_RETENCAO, RF.DATA_PAGAMENTO, RF.NUMERO_FATURA,
       SUBSTR(RF.OBSERVACAO, 1, 240) OBSERVACAO, 'Aprovação' SITUACAO
  FROM VORTA_FIN.RECEBIMENTO_FATURA RF, VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.TIPO_BAIXA TB
 WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial
   AND T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER
   AND TB.CODIGO_TIPO_BAIXA (+) = RF.CODIGO_TIPO_BAIXA
UNION ALL
SELECT RW.DATA, RW.USUARIO, RW.DATA_CRIACAO, RW.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       SUBSTR(TB.DESCRICAO, 1, 30) DESCRICAO_BAIXA, 'FAT' ESPECIE,
       SUBSTR(T.NUMERO_TITULO, 1, 40) DOCUMENTO, NULL DATA_LIQUIDACAO, 0 BANCO, NULL AGENCIA, 0 CONTA,
       RW.VALOR_BRUTO VALOR, NVL(RW.ACRESCIMO1, 0) + NVL(RW.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RW.DESCONTO1, 0) + NVL(RW.DESCONTO2, 0) DESCONTOS, RW.VALOR_LIQUIDO,
       (SELECT SUBSTR(IM.CIFRA, 1, 3) FROM VORTA.CONFIG_VORTA CV, VORTA_FIN.INDICE IM
         WHERE IM.CODIGO_INDICE = DECODE(T.CODIGO_INDICE, CV.MOEDA_ESTRANGEIRA2, CV.MOEDA_ESTRANGEIRA2,
                                         CV.MOEDA_ESTRANGEIRA1, CV.MOEDA_ESTRANGEIRA1, CV.MOEDA_NACIONAL)) CIFRA,
       NULL VALOR_COTACAO, RW.NUMERO_COMPROVANTE_RETENCAO, RW.DATA_PAGAMENTO, RW.NUMERO_FATURA,
       SUBSTR(RW.OBSERVACAO, 1, 240) OBSERVACAO, 'Aguardando Aprovação' SITUACAO
  FROM VORTA_GER.RECEBIMENTO_FATURA_WF RW, VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.TIPO_BAIXA TB
 WHERE RW.SEQUENCIAL_TITULO_RECEBER = :sequencial
   AND RW.SITUACAO = 'P'
   AND T.SEQUENCIAL_TITULO_RECEBER = RW.SEQUENCIAL_TITULO_RECEBER
   AND TB.CODIGO_TIPO_BAIXA (+) = RW.CODIGO_TIPO_BAIXA
UNION ALL
SELECT T.DATA_BAIXA DATA, T.USUARIO_BAIXA USUARIO, NULL DATA_CRIACAO, T.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       SUBSTR(TB.DESCRICAO, 1, 30) DESCRICAO_BAIXA, 'BAI' ESPECIE,
       SUBSTR(T.NUMERO_TITULO, 1, 40) DOCUMENTO, NULL DATA_LIQUIDACAO, 0 BANCO, NULL AGENCIA, 0 CONTA,
       T.VALOR VALOR, 0 ACRESCIMOS, 0 DESCONTOS, T.VALOR_RECEBIDO VALOR_LIQUIDO,
       SUBSTR(I.CIFRA, 1, 3) CIFRA, 0 VALOR_COTACAO, NULL NUMERO_COMPROVANTE_RETENCAO,
       NULL DATA_PAGAMENTO, NULL NUMERO_FATURA, NULL OBSERVACAO, 'Aprovação' SITUACAO
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.TIPO_BAIXA TB, VORTA_FIN.INDICE I
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial
   AND T.DATA_BAIXA IS NOT NULL
   AND TB.CODIGO_TIPO_BAIXA (+) = T.CODIGO_TIPO_BAIXA
   AND I.CODIGO_INDICE (+) = T.CODIGO_INDICE
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_TITULO R1 WHERE R1.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE R2 WHERE R2.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_FATURA R3 WHERE R3.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
) ORDER BY DATA, BANCO
)sql";

constexpr const char* kSqlBordero = R"sql(
SELECT /*PRG #4050*/ B.SEQUENCIAL_BORDERO, B.SEQUENCIAL_AGENCIA, B.CODIGO_BANCO,
       B.CODIGO_BANCO || ' ' || BA.NOME NOME_BANCO, B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_FACTORING,
       C.CODIGO_CARTEIRA || ' ' || C.DESCRICAO CARTEIRA, B.CODIGO_EMPRESA, B.TAXA, B.DATA,
       B.CUSTO_REGISTRO, B.CODIGO_REPRESENTANTE,
       (SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER TB
         WHERE TB.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QTD_TITULOS,
       DECODE(AG.SEQUENCIAL_AGENCIA, NULL, NULL, 'Agência: ' || AG.CODIGO_AGENCIA || ' ' || CC.NOME) CONTA_CORRENTE,
       DECODE(PF.ID_PRODUTO_FINANCEIRO, NULL, NULL, PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO) PRODUTO_FINANCEIRO,
       0 VALOR_TAXA_BANCO, NVL(B.VALOR_BRUTO, 0) VALOR_BRUTO, NVL(B.VALOR_JUROS, 0) VALOR_JUROS,
       NVL(B.VALOR_TARIFA, 0) VALOR_TARIFA, NVL(B.RECOMPRA, 0) RECOMPRA,
       NVL(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS, NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,
       F.CODIGO_FACTORING || ' ' || F.NOME FACTORING
  FROM VORTA_FIN.BORDERO B, VORTA_FIN.CARTEIRA C, VORTA_FIN.CONTA_CORRENTE CC, VORTA_FIN.AGENCIA AG,
       VORTA_FIN.PRODUTO_FINANCEIRO PF, VORTA_FIN.FACTORING F, VORTA_FIN.BANCO BA
 WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL
   AND C.CODIGO_CARTEIRA = VORTA_FIN.CARTEIRA_ATUAL(:SEQUENCIAL_TITULO_RECEBER)
   AND B.CODIGO_CARTEIRA = C.CODIGO_CARTEIRA
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = B.SEQUENCIAL_CONTA_CORRENTE
   AND AG.SEQUENCIAL_AGENCIA (+) = CC.SEQUENCIAL_AGENCIA
   AND PF.ID_PRODUTO_FINANCEIRO (+) = B.ID_PRODUTO_FINANCEIRO
   AND F.CODIGO_FACTORING (+) = B.CODIGO_FACTORING
   AND BA.CODIGO_BANCO (+) = B.CODIGO_BANCO
)sql";

constexpr const char* kSqlConversao = R"sql(
SELECT /*PRG #4050*/ I.SEQUENCIAL_CONVERSAO
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER I
 WHERE I.SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem
UNION
SELECT I.SEQUENCIAL_CONVERSAO
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER I
 WHERE I.SEQUENCIAL_TITULO_DESTINO = :p_sequencial_titulo_origem
 ORDER BY 1
)sql";

constexpr const char* kSqlOrigem = R"sql(
SELECT /*PRG #4050*/ I.SEQUENCIAL_CONVERSAO, T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO, T.VALOR,
       S.CODIGO_ESPECIE, T.NUMERO_TITULO, T.CODIGO_EMPENHO, T.CODIGO_INDICE, T.CODIGO_EMPRESA,
       T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, IX.MASCARA, IX.DESCRICAO
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER I, VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_TITULO S,
       VORTA_FIN.INDICE IX
 WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 50)
   AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
   AND S.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND IX.CODIGO_INDICE (+) = T.CODIGO_INDICE
 ORDER BY I.SEQUENCIAL_CONVERSAO, T.SEQUENCIAL_TITULO_RECEBER
)sql";

constexpr const char* kSqlDestino = R"sql(
SELECT /*PRG #4050*/ V.*, IX.MASCARA
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER I, VORTA_FIN.V_TITULO_RECEBER V, VORTA_FIN.INDICE IX
 WHERE I.SEQUENCIAL_CONVERSAO = :sequencial_conversao
   AND V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO
   AND IX.CODIGO_INDICE (+) = V.CODIGO_INDICE
 ORDER BY V.SEQUENCIAL_TITULO_RECEBER
)sql";

// The titles of the credit-bureau boleto items ('B') that cover the title.
constexpr const char* kSqlOrigemSerasa = R"sql(
SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, IX.DESCRICAO DESCRICAO_INDICE,
       S.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM VORTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO DT, VORTA_FIN.SERASA_PEFIN_ITEM P,
       VORTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D, VORTA_FIN.TITULO_RECEBER T,
       VORTA_FIN.ESPECIE_TITULO S, VORTA_FIN.INDICE IX
 WHERE DT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND P.ID_SERASA_PEFIN_ITEM = DT.ID_SERASA_PEFIN_ITEM
   AND P.INDICADOR_TIPO_COMUNICADO = 'B'
   AND D.ID_SERASA_PEFIN_ITEM = P.ID_SERASA_PEFIN_ITEM
   AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER
   AND S.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND IX.CODIGO_INDICE (+) = T.CODIGO_INDICE
 ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER
)sql";

// The credit-bureau boleto items of the title, with their remittance.
constexpr const char* kSqlBoletoSerasa = R"sql(
SELECT /*PRG #4050*/ P.CODIGO_EMPRESA, P.DATA_EMISSAO, P.DATA_VENCIMENTO, P.VALOR_BOLETO,
       P.ID_ESPECIE_COBRANCA, P.ID_SERASA_PEFIN_ITEM, P.SEQUENCIAL_TITULO_GERADO, P.NUMERO_TITULO,
       P.NUMERO_TITULO_BANCO, P.DATA_BASE, R.DATA_FECHAMENTO, R.USUARIO_FECHAMENTO,
       R.NUMERO_REMESSA
  FROM VORTA_FIN.SERASA_PEFIN_ITEM P, VORTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D,
       VORTA_FIN.SERASA_PEFIN R
 WHERE D.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND P.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM
   AND P.INDICADOR_TIPO_COMUNICADO = 'B'
   AND R.ID_SERASA_PEFIN = P.ID_SERASA_PEFIN
 ORDER BY P.ID_SERASA_PEFIN_ITEM
)sql";

constexpr const char* kSqlComissao = R"sql(
SELECT /*PRG #4050*/ V.ID_CONTA_CORRENTE_AGENTE, V.CODIGO_EMPRESA, V.DATA_CRIACAO, V.DATA_LIBERACAO,
       V.STATUS, V.CODIGO_ESPECIE_COMISSAO, V.DESCRICAO_ESPECIE_COMISSAO, V.DOCUMENTO, V.VALOR_BASE,
       V.ALIQUOTA, V.VALOR_COMISSAO, V.TIPO_COMISSAO, V.DESCRICAO_TIPO_COMISSAO, V.OPERACAO,
       V.SEQUENCIAL_PEDIDO, V.CODIGO_INSTRUCAO_COBRANCA, V.DESCRICAO_INSTRUCAO,
       V.SEQUENCIAL_TITULO_PAGAR, V.DATA_EMISSAO_TITULO_PAGAR, V.DATA_VENCIMENTO_TITULO_PAGAR,
       V.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL
  FROM VORTA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V, VORTA_FIN.REPRESENTANTE R
 WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE
   AND R.CODIGO_REPRESENTANTE (+) = V.CODIGO_REPRESENTANTE
 ORDER BY V.DATA_CRIACAO
)sql";

constexpr const char* kSqlComissaoTransferida = R"sql(
SELECT /*PRG #4050*/ V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER O, VORTA_FIN.ITEM_CONVERSAO_RECEBER D,
       VORTA_FIN.V_TITULO_RECEBER V, VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.TIPO_BAIXA TB
 WHERE O.SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem
   AND T.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM
   AND TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA
   AND TB.GERAR_ESTORNO_COMISSAO = 2
   AND D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO
   AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL
   AND V.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO
   AND V.SEQUENCIAL_TITULO_RECEBER <> :p_sequencial_titulo_origem
 ORDER BY V.SEQUENCIAL_TITULO_RECEBER
)sql";

constexpr const char* kSqlHistCancelamentoBaixa = R"sql(
SELECT /*PRG #4050*/ C.SEQUENCIAL_TITULO_RECEBER, C.DATA_CANCELAMENTO, C.USUARIO, C.DATA_BAIXA, C.VALOR
  FROM VORTA_FIN.V_CANCELAMENTO_TIT_RECEBER C
 WHERE C.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY C.DATA_CANCELAMENTO
)sql";

constexpr const char* kSqlTipoEspecieCobranca = R"sql(
SELECT /*PRG #4050*/ TIPO FROM VORTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

constexpr const char* kFormatoValor = "##,###,##0.00";

void Formata(TDataSet& d, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (TField* f = d.FindField(c)) f->DisplayFormat = formato;
}

// The boleto actions the species and the title's origin allow.
constexpr const char* kBotoesBoleto[] = {"Visualiza", "Envia", "Atualizar", "Substituir",
                                         "Complementar"};

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::CriaAbasHistorico() {
  TDataSource* lista = lista_ ? lista_->DS_Titulo_Receber : nullptr;

  // ---- "Histórico Recebimento" ----
  Q_Baixa = QueryDaTela(this, "Q_Baixa", kSqlBaixa);
  Q_Baixa->AfterOpen = [](TDataSet& d) {
    Formata(d, {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_COTACAO"},
            kFormatoValor);
  };
  DS_Baixa = FonteDe(this, "DS_Baixa", Q_Baixa);
  TabHistorico = Pagina(this, "TabHistorico", PageControl1, "Histórico Recebimento");
  CriaPainelMoeda();
  GridBaixaDBTableView1 = Grade(this, "GridBaixa", TabHistorico, DS_Baixa, &GridBaixa);
  GridBaixa->Align = alClient;
  GridBaixaDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] : {std::pair{"DATA", "Recebimento"},
                               std::pair{"DATA_LIQUIDACAO", "Crédito Conta"},
                               std::pair{"TIPO_BAIXA", "Tipo Baixa"},
                               std::pair{"DESCRICAO_BAIXA", "Descrição"},
                               std::pair{"ESPECIE", "Espécie"},
                               std::pair{"DOCUMENTO", "Documento"},
                               std::pair{"BANCO", "Banco"},
                               std::pair{"AGENCIA", "Agência"},
                               std::pair{"CONTA", "Conta"},
                               std::pair{"SITUACAO", "Situação"},
                               std::pair{"CIFRA", "Moeda"},
                               std::pair{"VALOR", "Valor"},
                               std::pair{"ACRESCIMOS", "Acréscimos"},
                               std::pair{"DESCONTOS", "Descontos"},
                               std::pair{"VALOR_LIQUIDO", "Valor Líquido"},
                               std::pair{"VALOR_COTACAO", "Cotação"},
                               std::pair{"USUARIO", "Usuário"},
                               std::pair{"DATA_CRIACAO", "Data Criação"},
                               std::pair{"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção"},
                               std::pair{"DATA_PAGAMENTO", "Data Pagto"},
                               std::pair{"NUMERO_FATURA", "Fatura"},
                               std::pair{"OBSERVACAO", "Observação"}})
    Coluna(GridBaixaDBTableView1, campo, titulo);
  // A click on a column title orders the receipts by it.
  GridBaixaDBTableView1->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* c) {
    if (!c || !Q_Baixa->Active() || !IdentificadorValido(c->DataBinding.FieldName)) return;
    std::string sql = kSqlBaixa;
    sql.erase(sql.rfind("ORDER BY"));
    const Variant chave = Q_Baixa->ParamByName("sequencial").Value();
    Q_Baixa->Close();
    Q_Baixa->SQL.SetText(sql + "ORDER BY " + c->DataBinding.FieldName);
    Q_Baixa->ParamByName("sequencial").SetValue(chave);
    Q_Baixa->Open();
  };

  // ---- "Negociação" ----
  Q_Bordero = QueryDaTela(this, "Q_Bordero", kSqlBordero);
  Q_Bordero->AfterOpen = [this](TDataSet& d) { Q_BorderoAfterOpen(d); };
  DS_Bordero = FonteDe(this, "DS_Bordero", Q_Bordero);
  TabNegociacao = Pagina(this, "TabNegociacao", PageControl1, "Negociação");
  TWinControl* n = TabNegociacao;
  RotulaCampos(
      this,
      {{TextoDB(this, "DBText_Bordero", n, DS_Bordero, "SEQUENCIAL_BORDERO"), "Borderô"},
       {TextoDB(this, "DBText_DataBordero", n, DS_Bordero, "DATA"), "Data "},
       {TextoDB(this, "DBText_Carteira", n, DS_Bordero, "CARTEIRA"), "Carteira "},
       {TextoDB(this, "DBText_QtdTitulos", n, DS_Bordero, "QTD_TITULOS"), "Quantidade Títulos "},
       {TextoDB(this, "DBText_Factoring", n, DS_Bordero, "FACTORING"), "Factoring "},
       {TextoDB(this, "DBText_Taxa", n, DS_Bordero, "TAXA"), "Taxa "},
       {TextoDB(this, "DBText_CustoRegistro", n, DS_Bordero, "CUSTO_REGISTRO"),
        "Custo Registro "}});
  rbBanco = make<TRadioButton>(this, "rbBanco", n);
  rbBanco->Caption = "Banco";
  rbBanco->SetEnabled(false);
  rbFactoring = make<TRadioButton>(this, "rbFactoring", n);
  rbFactoring->Caption = "Factoring";
  rbFactoring->SetEnabled(false);
  RotulaCampos(
      this,
      {{TextoDB(this, "DBText_NomeBanco", n, DS_Bordero, "NOME_BANCO"), "Banco "},
       {TextoDB(this, "DBText_ContaBordero", n, DS_Bordero, "CONTA_CORRENTE"), "Conta Corrente "},
       {TextoDB(this, "DBText_Produto", n, DS_Bordero, "PRODUTO_FINANCEIRO"),
        "Produto Financeiro "},
       {TextoDB(this, "DBText_ValorBruto", n, DS_Bordero, "VALOR_BRUTO"), "Valor Bruto "},
       {TextoDB(this, "DBText_TaxaBanco", n, DS_Bordero, "VALOR_TAXA_BANCO"), "Taxa "},
       {TextoDB(this, "DBText_Juros", n, DS_Bordero, "VALOR_JUROS"), "Juros "},
       {TextoDB(this, "DBText_Tarifa", n, DS_Bordero, "VALOR_TARIFA"), "Tarifa "},
       {TextoDB(this, "DBText_Recompra", n, DS_Bordero, "RECOMPRA"), "Recompra "},
       {TextoDB(this, "DBText_OutrasTaxas", n, DS_Bordero, "OUTRAS_TAXAS"), "Outras Taxas "},
       {TextoDB(this, "DBText_ValorLiquido", n, DS_Bordero, "VALOR_LIQUIDO"), "Valor Líquido "}});
  DBCheckBox_Retornado = make<TDBCheckBox>(this, "DBCheckBox_Retornado", n);
  DBCheckBox_Retornado->Caption = "Título retornado para a Carteira de Cobrança";
  if (lista) DBCheckBox_Retornado->bind(lista, "RETORNADO_CARTEIRA_COBRANC");
  DBCheckBox_Retornado->ValueChecked = "1";
  DBCheckBox_Retornado->ValueUnchecked = "0";
  DBCheckBox_Retornado->ReadOnly = true;
  DBCheckBox_Retornado->SetEnabled(false);

  // ---- "Conversão" ----
  Q_Conversao = QueryDaTela(this, "Q_Conversao", kSqlConversao);
  Q_Origem = QueryDaTela(this, "Q_Origem", kSqlOrigem);
  Q_Origem->AfterOpen = [this](TDataSet& d) { Q_OrigemAfterOpen(d); };
  DS_Origem = FonteDe(this, "DS_Origem", Q_Origem);
  Q_Destino = QueryDaTela(this, "Q_Destino", kSqlDestino);
  Q_Destino->AfterOpen = [this](TDataSet& d) { Q_DestinoAfterOpen(d); };
  DS_Destino = FonteDe(this, "DS_Destino", Q_Destino);
  TabConversao = Pagina(this, "TabConversao", PageControl1, "Conversão");
  auto* origem = Grupo(this, "GroupBox_Origem", TabConversao, "Origem");
  GridOrigemDBTableView1 = Grade(this, "GridOrigem", origem, DS_Origem, &GridOrigem);
  auto* destino = Grupo(this, "GroupBox_Destino", TabConversao, "Destino");
  GridDestinoDBTableView1 = Grade(this, "GridDestino", destino, DS_Destino, &GridDestino);
  for (TcxGridDBTableView* v : {GridOrigemDBTableView1, GridDestinoDBTableView1}) {
    v->OptionsData.Editing = false;
    v->OptionsView.Footer = true;
    if (v == GridDestinoDBTableView1) Coluna(v, "CODIGO_EMPRESA_LOCAL", "Local");
    for (auto [campo, titulo] :
         {std::pair{"CODIGO_EMPRESA", "Empresa"}, std::pair{"SEQUENCIAL_TITULO_RECEBER", "Chave"},
          std::pair{"CODIGO_INDICE", "Índice"}, std::pair{"CODIGO_ESPECIE", "Espécie"},
          std::pair{"NUMERO_TITULO", "Número Título"}, std::pair{"DATA_VENCIMENTO", "Vencimento"},
          std::pair{"VALOR", "Valor"}})
      Coluna(v, campo, titulo);
    v->DataController.FooterSummaryItems.push_back({"VALOR", skSum, ",0.00"});
  }

  // ---- "Serasa/PEFIN" ----
  Q_OrigemSerasa = QueryDaTela(this, "Q_OrigemSerasa", kSqlOrigemSerasa);
  Q_OrigemSerasa->AfterOpen = [](TDataSet& d) { Formata(d, {"VALOR"}, ",0.00"); };
  DS_OrigemSerasa = FonteDe(this, "DS_OrigemSerasa", Q_OrigemSerasa);
  Q_BoletoSerasa = QueryDaTela(this, "Q_BoletoSerasa", kSqlBoletoSerasa);
  Q_BoletoSerasa->CachedUpdates = true;
  Q_BoletoSerasa->AfterOpen = [](TDataSet& d) { Formata(d, {"VALOR_BOLETO"}, ",0.00"); };
  DS_BoletoSerasa = FonteDe(this, "DS_BoletoSerasa", Q_BoletoSerasa);
  TabSerasa = Pagina(this, "TabSerasa", PageControl1, "Serasa/PEFIN");
  GridOrigemSerasaDBTableView1 =
      Grade(this, "GridOrigemSerasa", TabSerasa, DS_OrigemSerasa, &GridOrigemSerasa);
  GridOrigemSerasaDBTableView1->OptionsData.Editing = false;
  GridOrigemSerasaDBTableView1->OptionsView.Footer = true;
  for (auto [campo, titulo] :
       {std::pair{"CODIGO_EMPRESA", "Empresa"}, std::pair{"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        std::pair{"DESCRICAO_INDICE", "Índice"}, std::pair{"CODIGO_ESPECIE", "Espécie"},
        std::pair{"NUMERO_TITULO", "Número Título"}, std::pair{"DATA_VENCIMENTO", "Vencimento"},
        std::pair{"VALOR", "Valor"}})
    Coluna(GridOrigemSerasaDBTableView1, campo, titulo);
  GridOrigemSerasaDBTableView1->DataController.FooterSummaryItems.push_back(
      {"VALOR", skSum, ",0.00"});
  Panel_Serasa = Painel(this, "Panel_Serasa", TabSerasa, alTop);
  GridBoletoSerasaDBTableView1 =
      Grade(this, "GridBoletoSerasa", TabSerasa, DS_BoletoSerasa, &GridBoletoSerasa);
  GridBoletoSerasaDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] :
       {std::pair{"CODIGO_EMPRESA", "Empresa"}, std::pair{"NUMERO_TITULO", "Número Título"},
        std::pair{"NUMERO_TITULO_BANCO", "Número Título Banco"},
        std::pair{"DATA_EMISSAO", "Emissão"}, std::pair{"DATA_VENCIMENTO", "Vencimento"},
        std::pair{"VALOR_BOLETO", "Valor"}})
    Coluna(GridBoletoSerasaDBTableView1, campo, titulo);
  AcoesBoleto->CriaBotaoSerasa(Panel_Serasa);

  // ---- "Comissão" ----
  Q_Comissao = QueryDaTela(this, "Q_Comissao", kSqlComissao);
  if (lista) Q_Comissao->SetDataSource(lista);
  Q_Comissao->AfterOpen = [this](TDataSet& d) { Q_ComissaoAfterOpen(d); };
  DS_Comissao = FonteDe(this, "DS_Comissao", Q_Comissao);
  Q_Comissao_Transferida = QueryDaTela(this, "Q_Comissao_Transferida", kSqlComissaoTransferida);
  Q_Comissao_Transferida->BeforeOpen = [this](TDataSet& d) { Q_Comissao_TransferidaBeforeOpen(d); };
  TabComissao = Pagina(this, "TabComissao", PageControl1, "Comissão");
  Pnl_ComissaoConversao = Painel(this, "Pnl_ComissaoConversao", TabComissao, alNone);
  Pnl_ComissaoConversao->Height = 0;
  lblComissaoTransferida = Rotulo(this, "lblComissaoTransferida", Pnl_ComissaoConversao, "");
  GridComissaoDBTableView1 = Grade(this, "GridComissao", TabComissao, DS_Comissao, &GridComissao);
  GridComissao->Align = alClient;
  GridComissaoDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] : {std::pair{"ID_CONTA_CORRENTE_AGENTE", "Conta Corrente Agente"},
                               std::pair{"CODIGO_EMPRESA", "Empresa"},
                               std::pair{"DATA_CRIACAO", "Criação"},
                               std::pair{"DATA_LIBERACAO", "Liberação"},
                               std::pair{"STATUS", "Status"},
                               std::pair{"CODIGO_ESPECIE_COMISSAO", "Cód. Especie Comissão"},
                               std::pair{"DESCRICAO_ESPECIE_COMISSAO", "Descrição Espec. Comissão"},
                               std::pair{"DOCUMENTO", "Documento"},
                               std::pair{"VALOR_BASE", "Valor Base"},
                               std::pair{"ALIQUOTA", "Aliquota"},
                               std::pair{"VALOR_COMISSAO", "Comissão"},
                               std::pair{"TIPO_COMISSAO", "Tipo Comissão"},
                               std::pair{"DESCRICAO_TIPO_COMISSAO", "Descrição Tipo Comissão"},
                               std::pair{"OPERACAO", "Operação"},
                               std::pair{"SEQUENCIAL_PEDIDO", "Pedido"},
                               std::pair{"CODIGO_INSTRUCAO_COBRANCA", "Cód. Instrução"},
                               std::pair{"DESCRICAO_INSTRUCAO", "Descrição Instrução"},
                               std::pair{"SEQUENCIAL_TITULO_PAGAR", "Titulo Pagar"},
                               std::pair{"DATA_EMISSAO_TITULO_PAGAR", "Emissão Titulo Pagar"},
                               std::pair{"DATA_VENCIMENTO_TITULO_PAGAR", "Vencimento Titulo Pagar"},
                               std::pair{"CODIGO_REPRESENTANTE", "Agente"},
                               std::pair{"RAZAO_SOCIAL", "Razão Social"}})
    Coluna(GridComissaoDBTableView1, campo, titulo);

  // ---- "Hist. Cancelamento Baixa" ----
  Q_HistCancelamentoBaixa = QueryDaTela(this, "Q_HistCancelamentoBaixa", kSqlHistCancelamentoBaixa);
  if (lista) Q_HistCancelamentoBaixa->SetDataSource(lista);
  Q_HistCancelamentoBaixa->AfterOpen = [this](TDataSet& d) { Q_HistCancelamentoBaixaAfterOpen(d); };
  DS_HistCancelamentoBaixa = FonteDe(this, "DS_HistCancelamentoBaixa", Q_HistCancelamentoBaixa);
  TabHistCancelamento =
      Pagina(this, "TabHistCancelamento", PageControl1, "Hist. Cancelamento Baixa");
  GridCancelamentoDBTableView1 = Grade(this, "GridCancelamento", TabHistCancelamento,
                                       DS_HistCancelamentoBaixa, &GridCancelamento);
  GridCancelamento->Align = alClient;
  GridCancelamentoDBTableView1->OptionsData.Editing = false;
  Coluna(GridCancelamentoDBTableView1, "SEQUENCIAL_TITULO_RECEBER", "Título")->Visible = false;
  Coluna(GridCancelamentoDBTableView1, "DATA_CANCELAMENTO", "Cancelamento");
  Coluna(GridCancelamentoDBTableView1, "USUARIO", "Usuário");
  Coluna(GridCancelamentoDBTableView1, "DATA_BAIXA", "Baixa");
  Coluna(GridCancelamentoDBTableView1, "VALOR", "Valor");
}

void TF_Titulo_Receber_Novo_Detalhe::AbreHistorico() {
  TQuery* t = Titulo();
  const Variant chave = t->FieldByName("CHAVE")->Value();
  Q_Baixa->Close();
  Q_Baixa->SQL.SetText(kSqlBaixa);
  Q_Baixa->ParamByName("sequencial").SetValue(chave);
  Q_Baixa->Open();
  AbrePainelMoeda();
  Q_Bordero->Close();
  Q_Bordero->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(chave);
  Q_Bordero->ParamByName("SEQUENCIAL").SetValue(t->FieldByName("SEQUENCIAL_BORDERO")->Value());
  Q_Bordero->Open();
  TabNegociacao->TabVisible = !Q_Bordero->IsEmpty();
  for (TQuery* q : {Q_Comissao, Q_HistCancelamentoBaixa}) {
    q->Close();
    if (!lista_) q->ParamByName("CHAVE").SetValue(chave);
    q->Open();
  }
}

void TF_Titulo_Receber_Novo_Detalhe::Q_BorderoAfterOpen(TDataSet& d) {
  Formata(d,
          {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS",
           "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO"},
          kFormatoValor);
  rbBanco->SetChecked(false);
  rbFactoring->SetChecked(false);
  if (d.IsEmpty() || !d.FieldByName("CODIGO_EMPRESA_COLIGADA")->IsNull()) return;
  if (!d.FieldByName("CODIGO_BANCO")->IsNull())
    rbBanco->SetChecked(true);
  else if (!d.FieldByName("CODIGO_FACTORING")->IsNull())
    rbFactoring->SetChecked(true);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_OrigemAfterOpen(TDataSet& d) {
  Formata(d, {"VALOR"}, ",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::Q_DestinoAfterOpen(TDataSet& d) {
  Formata(d, {"VALOR"}, ",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ComissaoAfterOpen(TDataSet& d) {
  Formata(d, {"VALOR_BASE", "VALOR_COMISSAO"}, ",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::Q_Comissao_TransferidaBeforeOpen(TDataSet&) {
  Q_Comissao_Transferida->ParamByName("p_sequencial_titulo_origem")
      .SetValue(Titulo()->FieldByName("CHAVE")->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::Q_HistCancelamentoBaixaAfterOpen(TDataSet& d) {
  Formata(d, {"VALOR"}, ",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::AbreConversao() {
  const Variant chave = Titulo()->FieldByName("CHAVE")->Value();
  Q_Conversao->Close();
  Q_Conversao->ParamByName("p_sequencial_titulo_origem").SetValue(chave);
  Q_Conversao->Open();
  LimpaClausulaIn(50);
  Variant ultima;
  for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next()) {
    ultima = Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO")->Value();
    InsereClausulaIn(50, ultima);
  }
  Q_Origem->Close();
  Q_Origem->Open();
  Q_Destino->Close();
  Q_Destino->ParamByName("sequencial_conversao").SetValue(ultima);
  Q_Destino->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa() {
  const Variant chave = Titulo()->FieldByName("CHAVE")->Value();
  for (TQuery* q : {Q_OrigemSerasa, Q_BoletoSerasa}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(chave);
    q->Open();
  }
  AcoesBoleto->btnVisualizaBoletoSerasa->SetEnabled(!Q_BoletoSerasa->IsEmpty());
}

void TF_Titulo_Receber_Novo_Detalhe::AbreComissaoTransferida() {
  Q_Comissao_Transferida->Close();
  Q_Comissao_Transferida->Open();
  if (Q_Comissao_Transferida->IsEmpty()) return;
  std::string titulos = "Comissão transferida para o(s) Título(s)\r";
  for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof();
       Q_Comissao_Transferida->Next())
    titulos += Q_Comissao_Transferida->FieldByName("NUMERO_TITULO")->AsString() + ", chave " +
               Q_Comissao_Transferida->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + "\r";
  lblComissaoTransferida->Caption = titulos;
  Pnl_ComissaoConversao->Align = alClient;
  Pnl_ComissaoConversao->Height = TabComissao->Height;
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto() {
  TQuery* t = Titulo();
  bool habilita = true;
  const Variant especie = t->FieldByName("ID_ESPECIE_COBRANCA")->Value();
  const bool metodoA = Trim(ValorConfiguracao("CALCULO_FATURAMENTO").AsString()) == "METODO_A";
  if (!(!especie.IsNull() && t->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull() && metodoA)) {
    auto q = AbreQuery(kSqlTipoEspecieCobranca, {{"ID_ESPECIE_COBRANCA", especie}});
    const std::string tipo = q->IsEmpty() ? std::string() : q->FieldByName("TIPO")->AsString();
    habilita = !(tipo != "CO" && t->FieldByName("ORIGEM")->AsString() != "F");
  }
  for (int i = 0; i < Panel_Boleto->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(Panel_Boleto->Controls(i)))
      for (const char* nome : kBotoesBoleto)
        if (b->Caption == nome) b->SetEnabled(habilita);
}

}  // namespace vorta
