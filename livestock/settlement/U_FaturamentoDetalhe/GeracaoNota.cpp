// The incoming note a settlement's save writes: created the first time,
// kept in line with the settlement later, with its species items, its
// number and its taxes. The whole of it runs inside the save's transaction
// (the item screen's, or one of its own): a failure anywhere leaves neither
// the note nor the settlement's values, and a note number is drawn once,
// after the outgoing notes' lock, so two clerks never draw the same one.
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/CalculoAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

const char* const kSqlVenParametros = R"sql(
SELECT /*PRG# 3321*/ CONTROLA_NUMERACAO_NOTA, SERIE_MATERIA_PRIMA, ESPECIE_MATERIA_PRIMA
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlUFPropriedade = R"sql(
SELECT /*PRG# 3321*/ CI.UF uf
  FROM VORTA_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

const char* const kSqlGeraFinanceiro = R"sql(
SELECT p.gera_financeiro
  FROM vorta_pec.parametros_natureza_operacao p
 WHERE p.codigo_empresa = :codigo_empresa
   AND p.sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

const char* const kSqlTravaNotas = R"sql(
BEGIN   LOCK TABLE vorta_mat.nota_saida IN ROW SHARE MODE; END;
)sql";

// The next number shared with the outgoing notes of the raw-material
// species and series.
const char* const kSqlNumeroCompartilhado = R"sql(
SELECT /*PRG# 3321*/ nvl(MAX(nota_saida),0) + 1 nota_saida
  FROM (SELECT MAX(S.NOTA_SAIDA) nota_saida FROM VORTA_MAT.NOTA_SAIDA S
         WHERE S.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND UPPER(S.ESPECIE) = UPPER(:ESPECIE) AND S.SERIE = :SERIE
        UNION ALL
        SELECT MAX(N.NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA N
         WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND UPPER(N.ESPECIE) = UPPER(:ESPECIE) AND N.SERIE = :SERIE
           AND N.ORIGEM IN ('F', 'D'))
)sql";

const char* const kSqlValidaNumeroNota = R"sql(
SELECT /*PRG #4486*/ VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,'NE') NUMERO FROM DUAL
)sql";

const char* const kSqlSequencia1 = R"sql(
SELECT /*PRG# 3321*/ NVL(MAX(N.NOTA_ENTRADA), 0) + 1 NUMERO
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND N.SERIE = :SERIE
   AND N.ORIGEM IN ('F', 'D')
)sql";

const char* const kSqlNovaNota = R"sql(
begin
  INSERT /*PRG# 3321*/ INTO VORTA_MAT.NOTA_ENTRADA
    (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,
     DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS,
     SENHA, NOTA_SAIDA, ORIGEM, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS,
     OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, FRETE, SITUACAO, TIPO_FRETE,
     FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_LIVRO,
     ID_PROPRIEDADE_RURAL, UF, codigo_indice, ID_ORDEM_COMPRA_GADO)
  VALUES
    (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE,
     :ESPECIE, TRUNC(:DATA_EMISSAO), TRUNC(:DATA_ENTRADA), :DESPESAS_ACESSORIAS, :VALOR_TOTAL,
     :DESCONTOS, NVL(:TOTAL_PRODUTOS, 0), NVL(:SENHA, 0), 0, 'F', DECODE(:CONFERIDA, NULL, 'N', :CONFERIDA),
     0, NVL(:ALIQUOTA_ICMS, 0), NVL(:VALOR_ICMS, 0), 0, 0, 0, 0, 0, 0, 0, 'F', :TIPO_FRETE,
     :FORMA_PGTO_SEFAZ, :DESC_MEIO_PAGAMENTO_SEFAZ, :SEQUENCIAL_CATEGORIA_ENTRADA,
     TRUNC(:DATA_EMISSAO), :ID_PROPRIEDADE_RURAL, :UF, :codigo_indice, :ID_ORDEM_COMPRA_GADO);
  update /*PRG# 3321*/ vorta_pec.acerto
     set sequencial_nota_entrada = :sequencial_nota_entrada
   where id_acerto = :id_acerto ;
end;
)sql";

const char* const kSqlTributacao = R"sql(
 begin
 vorta_mat.pkg_tributacao_entrada.gera_tributacao_faturamento(:sequencial_nota_entrada, :codigo_empresa);
 end;
)sql";

const char* const kSqlOutrosImpostos = R"sql(
begin vorta_mat.pkg_tributacao_entrada.calcula_outros_impostos(:sequencial_nota_entrada); end;
)sql";

const char* const kSqlDesfazIrrf = R"sql(
begin vorta_mat.pkg_tributacao_entrada.desfaz_calculo_IRRF_CSLL(:sequencial_nota_entrada); end;
)sql";

const char* const kSqlAtualizaNota = R"sql(
update /*PRG# 3321*/ VORTA_MAT.NOTA_ENTRADA
   set CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS,
       VALOR_TOTAL = NVL(:VALOR_TOTAL, 0), TOTAL_PRODUTOS = NVL(:TOTAL_PRODUTOS, 0),
       VALOR_ICMS = NVL(:VALOR_ICMS, 0), DESCONTOS = :DESCONTOS
 where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

const char* const kSqlSituacaoLote = R"sql(
select /*PRG# 3321*/ id_lote_abate, integral from vorta_pec.lote_abate where id_lote_abate = :id_lote_abate
)sql";

// Per lot and species of the settlement's lots (and of the lot being added):
// the heads (or kilos) slaughtered and settled, and their value.
const char* const kSqlCalculaItensNota = R"sql(
SELECT /*PRG# 3321*/ LP.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA ESPECIE, E.DESCRICAO ESPECIE_GADO,
       NVL(UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA), 'CB') UNIDADE_MEDIDA_NOTA_ENTRADA,
       SUM(CASE WHEN NVL(UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA), 'CB') = 'KG'
                THEN CASE WHEN LP.TIPO_PESO = :TIPO_PESO THEN LP.PESO_LIQUIDO ELSE 0 END -
                     CASE WHEN :TIPO_PESO = 'V' AND NVL(T.GRAXARIA, 0) = 1 AND LP.TIPO_PESO = 'M'
                          THEN LP.QUANTIDADE_ACERTO ELSE 0 END
                ELSE CASE WHEN LP.TIPO_PESO = :TIPO_PESO AND NVL(T.GRAXARIA, 0) <> 1
                          THEN LP.QUANTIDADE ELSE 0 END END) ABATIDA,
       SUM(CASE WHEN NVL(UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA), 'CB') = 'KG'
                THEN CASE WHEN LP.TIPO_PESO = :TIPO_PESO THEN LP.PESO_LIQUIDO ELSE 0 END -
                     CASE WHEN :TIPO_PESO = 'V' AND NVL(T.GRAXARIA, 0) = 1 AND LP.TIPO_PESO = 'M'
                          THEN LP.QUANTIDADE_ACERTO ELSE 0 END
                ELSE CASE WHEN LP.TIPO_PESO = :TIPO_PESO AND NVL(T.GRAXARIA, 0) <> 1
                          THEN LP.QUANTIDADE_ACERTO ELSE 0 END END) ACERTADA,
       SUM(CASE WHEN LP.TIPO_PESO = :TIPO_PESO THEN LP.VALOR_UNITARIO * LP.PESO_LIQUIDO ELSE 0 END) /
       CASE WHEN VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:CODIGO_EMPRESA) = '@'
            THEN 15 ELSE 1 END VALOR
  FROM VORTA_PEC.LOTE_ABATE_PRECO LP
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = LP.ID_TIPIFICACAO_GADO
 WHERE (LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                              WHERE AL.ID_ACERTO = :ID_ACERTO)
        OR LP.ID_LOTE_ABATE = :ID_LOTE_ABATE)
   AND LP.PESO > 0
 GROUP BY LP.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA, E.DESCRICAO, P.UNIDADE_MEDIDA_NOTA_ENTRADA
 ORDER BY LP.ID_ESPECIE_GADO_NOTA, LP.ID_LOTE_ABATE
)sql";

// What the note carries besides the lots' values: the returns (when they
// count on the note) and, at no value, the rendering heads and the animals
// found dead or slaughtered in emergency.
const char* const kSqlExtrasItensNota = R"sql(
SELECT /*PRG# 3321*/ D.ID_ESPECIE_GADO ESPECIE, E.DESCRICAO ESPECIE_GADO,
       NVL(UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA), 'CB') UNIDADE, D.QUANTIDADE,
       D.QUANTIDADE * D.VALOR_UNITARIO VALOR
  FROM VORTA_PEC.ACERTO_DEVOLUCAO D
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = D.ID_ACERTO
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE D.ID_ACERTO = :ID_ACERTO AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 0
   AND NVL(P.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1
UNION ALL
SELECT P.ID_ESPECIE_GRAXA_MACHO, E.DESCRICAO, 'CB', NVL(L.QTDE_GRAXA_BOI, 0), 0
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GRAXA_MACHO
 WHERE (L.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                             WHERE AL.ID_ACERTO = :ID_ACERTO) OR L.ID_LOTE_ABATE = :ID_LOTE_ABATE)
   AND NVL(L.QTDE_GRAXA_BOI, 0) > 0
UNION ALL
SELECT P.ID_ESPECIE_GRAXA_FEMEA, E.DESCRICAO, 'CB', NVL(L.QTDE_GRAXA_VACA, 0), 0
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GRAXA_FEMEA
 WHERE (L.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                             WHERE AL.ID_ACERTO = :ID_ACERTO) OR L.ID_LOTE_ABATE = :ID_LOTE_ABATE)
   AND NVL(L.QTDE_GRAXA_VACA, 0) > 0
UNION ALL
SELECT I.ID_ESPECIE_GADO, E.DESCRICAO, 'CB',
       NVL(LC.QUANTIDADE_MORTO, 0) + NVL(LC.QUANTIDADE_EMERGENCIA, 0), 0
  FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE (LC.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                              WHERE AL.ID_ACERTO = :ID_ACERTO) OR LC.ID_LOTE_ABATE = :ID_LOTE_ABATE)
   AND NVL(LC.QUANTIDADE_MORTO, 0) + NVL(LC.QUANTIDADE_EMERGENCIA, 0) > 0
)sql";

// Items by species and unit price, for companies that invoice by weight.
const char* const kSqlCalculaItensNotaValorUnitario = R"sql(
SELECT /*PRG# 3321*/ X.id_especie_gado_nota, X.valor_unitario, X.unidade_medida_nota_entrada,
       ROUND(SUM(X.valor), 2) valor_total, SUM(X.peso) quantidade_nota,
       SUM(X.cabecas) quantidade_cabeca
  FROM (SELECT LP.ID_ESPECIE_GADO_NOTA id_especie_gado_nota, LP.VALOR_UNITARIO valor_unitario,
               UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA) unidade_medida_nota_entrada,
               LP.VALOR_UNITARIO * LP.PESO_LIQUIDO valor, LP.PESO_LIQUIDO peso,
               LP.QUANTIDADE cabecas
          FROM VORTA_PEC.LOTE_ABATE_PRECO LP
          JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
          JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
          LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = LP.ID_TIPIFICACAO_GADO
         WHERE (LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                                      WHERE AL.ID_ACERTO = :ID_ACERTO)
                OR LP.ID_LOTE_ABATE = :ID_LOTE_ABATE)
           AND LP.PESO > 0
           AND LP.TIPO_PESO = CASE WHEN C.PESO_MORTO = 1 THEN 'M' ELSE 'V' END
           AND NVL(T.GRAXARIA, 0) <> 1
           AND UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA) = 'KG'
           AND P.AGRUPAR_ITENS_VALOR_UNITARIO = 1
        UNION ALL
        SELECT D.ID_ESPECIE_GADO, D.VALOR_UNITARIO, UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA),
               D.QUANTIDADE * D.VALOR_UNITARIO, D.QUANTIDADE, 1
          FROM VORTA_PEC.ACERTO_DEVOLUCAO D
          JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = D.ID_ACERTO
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
          JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
         WHERE D.ID_ACERTO = :ID_ACERTO AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 0
           AND NVL(P.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1
           AND P.AGRUPAR_ITENS_VALOR_UNITARIO = 1) X
 GROUP BY X.id_especie_gado_nota, X.valor_unitario, X.unidade_medida_nota_entrada
 ORDER BY X.id_especie_gado_nota, X.valor_unitario
)sql";

const char* const kSqlExcluiItens = R"sql(
delete from vorta_pec.item_especie_nota  where sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

const char* const kSqlInsereItemValorUnitario = R"sql(
 insert into /*PRG# 3321*/ VORTA_PEC.ITEM_ESPECIE_NOTA
   (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO,
    VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CABECAS)
 values
   (:ID_ITEM_ESPECIE_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :ID_ESPECIE_GADO, :QUANTIDADE,
    :VALOR_UNITARIO, :VALOR_TOTAL, :CODIGO_UNIDADE_MEDIDA, :QUANTIDADE_CABECAS)
)sql";

const char* const kSqlInsereItem = R"sql(
 insert into /*PRG# 3321*/ VORTA_PEC.ITEM_ESPECIE_NOTA
   (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO,
    VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA)
 values
   (:ID_ITEM_ESPECIE_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :ID_ESPECIE_GADO, :QUANTIDADE,
    :VALOR_UNITARIO, :VALOR_TOTAL, :CODIGO_UNIDADE_MEDIDA)
)sql";

const char* const kSqlItemEspecieNota = R"sql(
select /*PRG# 3321*/ id_especie_gado, quantidade, valor_unitario, valor_total from vorta_pec.item_especie_nota where sequencial_nota_entrada = :sequencial_nota_entrada and id_especie_gado = :id_especie_gado
)sql";

const char* const kSqlAtualizaItem = R"sql(
 update /*PRG# 3321*/ vorta_pec.item_especie_nota
    set quantidade = :quantidade, valor_unitario = :valor_unitario, valor_total = :valor_total
  where sequencial_nota_entrada = :sequencial_nota_entrada
    and id_especie_gado = :id_especie_gado
    and nvl(incentivo_precoce,0) = 0
)sql";

std::string MensagemNota(const Exception& e) { return e.what(); }

}  // namespace

void TF_FaturamentoDetalhe::MontaDatasetsGeracao() {
  Q_VenParametros = QueryDaTela(this, "Q_VenParametros", kSqlVenParametros);
  Q_UF_PropriedadeRural = QueryDaTela(this, "Q_UF_PropriedadeRural", kSqlUFPropriedade);
  Q_Valida_Numero_Nota = QueryDaTela(this, "Q_Valida_Numero_Nota", kSqlValidaNumeroNota);
  Q_Sequencia1 = QueryDaTela(this, "Q_Sequencia1", kSqlSequencia1);
  Q_SituacaoLote = QueryDaTela(this, "Q_SituacaoLote", kSqlSituacaoLote);
  Q_CalculaItensNota = QueryDaTela(this, "Q_CalculaItensNota", kSqlCalculaItensNota);
  for (const char* c : {"ABATIDA", "ACERTADA", "VALOR"})
    Q_CalculaItensNota->SetFieldType(c, ftFloat);
  Q_CalculaItensNota->SetFieldType("UNIDADE_MEDIDA_NOTA_ENTRADA", ftString, 6);
  Q_CalculaItensNotaValorUnitario =
      QueryDaTela(this, "Q_CalculaItensNotaValorUnitario", kSqlCalculaItensNotaValorUnitario);
  for (const char* c : {"valor_total", "quantidade_nota", "quantidade_cabeca"})
    Q_CalculaItensNotaValorUnitario->SetFieldType(c, ftFloat);
  Q_CalculaItensNotaValorUnitario->SetFieldType("unidade_medida_nota_entrada", ftString, 6);
  Q_ItemEspecieNota = QueryDaTela(this, "Q_ItemEspecieNota", kSqlItemEspecieNota);
  MontaDatasetsFinanceiro();
}

double TF_FaturamentoDetalhe::ProximoNumeroNF() {
  Q_VenParametros->Close();
  Q_VenParametros->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_VenParametros->Open();
  const bool metodoC = ValorConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
  const double controla =
      Q_VenParametros->IsEmpty() ? 0 : NumeroCampo(Q_VenParametros, "CONTROLA_NUMERACAO_NOTA");
  const bool compartilhada = (!metodoC && controla != 0) ||
                             (utiliza_nfe != 0 && !(utiliza_nfe == 1 && tipo_ambiente == 2));
  if (compartilhada) {
    if (utiliza_nfe == 1 && tipo_ambiente == 1) {
      TQuery* q = Q_Valida_Numero_Nota;
      q->Close();
      q->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
      q->Open();
      return TextoParaValor(q->FieldByName("NUMERO")->AsString(), 0);
    }
    auto q =
        AbreQuery(kSqlNumeroCompartilhado,
                  {{"CODIGO_EMPRESA", Empresa()},
                   {"ESPECIE", Q_VenParametros->FieldByName("ESPECIE_MATERIA_PRIMA")->AsVariant()},
                   {"SERIE", Q_VenParametros->FieldByName("SERIE_MATERIA_PRIMA")->AsVariant()}});
    return TextoParaValor(q->FieldByName("nota_saida")->AsString(), 0);
  }
  TQuery* q = Q_Sequencia1;
  q->Close();
  q->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  q->ParamByName("SERIE").SetValue(Q_Parametros->FieldByName("SERIE")->AsVariant());
  q->Open();
  return TextoParaValor(q->FieldByName("NUMERO")->AsString(), 1);
}

TNotaEntrada TF_FaturamentoDetalhe::proximoNumeroNotaEntradaEspecieSerie() {
  TNotaEntrada n;
  n.numero_nota = ProximoNumeroNF();
  n.serie = Q_VenParametros->IsEmpty()
                ? std::string()
                : Q_VenParametros->FieldByName("SERIE_MATERIA_PRIMA")->AsString();
  n.especie = Q_VenParametros->IsEmpty()
                  ? std::string()
                  : Q_VenParametros->FieldByName("ESPECIE_MATERIA_PRIMA")->AsString();
  return n;
}

double TF_FaturamentoDetalhe::DespesasAcessoriasNota() const {
  if (NumeroCampo(Q_Parametros, "IMPRIME_DESPESAS_ACESSORIAS") == 1 &&
      NumeroCampo(Q_Parametros, "RATEAR_ICMS_ITENS") == 0)
    return NumeroCampo(Q_Acerto, "ICMS_ORIGEM") + NumeroCampo(Q_Acerto, "ICMS_ORIGEM_FRETE");
  return 0;
}

double TF_FaturamentoDetalhe::ValorTotalNota(double Debito) const {
  double v = NumeroCampo(Q_Acerto, "VALOR_BRUTO");
  const double fidelidade = NumeroCampo(Q_Acerto, "VALOR_BONUS_FIDELIDADE");
  const double qualidade = NumeroCampo(Q_Acerto, "VALOR_BONUS_QUALIDADE");
  if (fidelidade > 0 || qualidade > 0) v += fidelidade + qualidade;
  v -= Debito;
  if (const_cast<TF_FaturamentoDetalhe*>(this)->VerificaDestacaFunrural() == 2)
    v += NumeroCampo(Q_Acerto, "VALOR_FUNRURAL");
  return v;
}

double TF_FaturamentoDetalhe::TotalProdutosNota(double Debito, bool Atualizacao) const {
  const bool deduz = ValorOuZero(ValorConfiguracao("DEDUZ_ADIANTAMENTO_NOTA_GADO")) != 0;
  const int destaca = const_cast<TF_FaturamentoDetalhe*>(this)->VerificaDestacaFunrural();
  double v;
  if (deduz) {
    v = NumeroCampo(Q_Acerto, "VALOR_LIQUIDO") - Debito;
  } else {
    v = NumeroCampo(Q_Acerto, "VALOR_BRUTO") - Debito;
    if (destaca == 1 || destaca == 2) v += NumeroCampo(Q_Acerto, "VALOR_FUNRURAL");
  }
  // A new note with the advances deducted keeps the ICMS of origin in its
  // products; an updated one always loses it under the two flags.
  if ((Atualizacao || !deduz) && NumeroCampo(Q_Parametros, "IMPRIME_DESPESAS_ACESSORIAS") == 1 &&
      NumeroCampo(Q_Parametros, "RATEAR_ICMS_ITENS") == 0)
    v -= NumeroCampo(Q_Acerto, "ICMS_ORIGEM") + NumeroCampo(Q_Acerto, "ICMS_ORIGEM_FRETE");
  return v;
}

double TF_FaturamentoDetalhe::DescontosNota() const {
  const bool deduz = ValorOuZero(ValorConfiguracao("DEDUZ_ADIANTAMENTO_NOTA_GADO")) != 0;
  if (!deduz && const_cast<TF_FaturamentoDetalhe*>(this)->VerificaDestacaFunrural() == 1)
    return NumeroCampo(Q_Acerto, "VALOR_FUNRURAL");
  return 0;
}

void TF_FaturamentoDetalhe::Q_AcertoAfterPost(TDataSet&) {
  NaTransacao(*Q_Acerto->Database(), [this] {
    // The settlement row itself first: the note and its items refer to it.
    if (Q_Acerto->UpdatesPending()) Q_Acerto->ApplyUpdates();
    Q_Acerto->CommitUpdates();
    if (situacao_acerto == "NFP") return;
    const double debito = ValorOcorrenciaNFComplementoDebito(NumeroCampo(Q_Acerto, "ID_ACERTO"));
    B_Bonus->SetEnabled(B_Bonus->Visible() && Q_Acerto->IsEmpty());
    if (F_ItemFaturamentoDetalhe->Q_OcorrenciaAcerto->Editing())
      F_ItemFaturamentoDetalhe->Q_OcorrenciaAcerto->Post();
    Q_VenParametros->Close();
    Q_VenParametros->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
    Q_VenParametros->Open();
    Q_UF_PropriedadeRural->Close();
    Q_UF_PropriedadeRural->ParamByName("ID_PROPRIEDADE_RURAL")
        .SetValue(
            F_FaturamentoEntrada->MainTable->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    Q_UF_PropriedadeRural->Open();
    {
      auto q = AbreQuery(kSqlGeraFinanceiro,
                         {{"codigo_empresa", Empresa()},
                          {"sequencial_categoria_entrada", Variant(CategoriaEntrada())}});
      gera_financeiro =
          q->IsEmpty() ? 1 : static_cast<int>(NumeroCampo(q.get(), "gera_financeiro"));
    }
    id_acerto = NumeroCampo(Q_Acerto, "ID_ACERTO");
    if (CheckBox1->Checked()) return;
    if (situacao_acerto == "N")
      NovaNota();
    else if (situacao_acerto == "A")
      AtualizaNota(debito);
    FinanceiroAcerto();
    AjustaParcelasEIcms();
    gerando_acerto = false;
  });
}

void TF_FaturamentoDetalhe::NovaNota() {
  if (!CategoriaEntradaValida()) return;
  if (!ValidaCodFormaPgtoSefaz(Q_CodSEFAZ->FieldByName("COD_SEFAZ")->AsString(),
                               dbeDescricaoMeioPagamento->Text()))
    return;
  ExecutaSQL(kSqlTravaNotas);
  const double chave = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
  const bool metodoC = ValorConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
  const std::string calculo = ValorConfiguracao("CALCULO_FATURAMENTO").AsString();
  const std::string seriePec = Q_Parametros->FieldByName("SERIE")->AsString();
  double numero = chave;
  std::string serie = seriePec, especie = "NF";
  if (metodoC && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2))) {
    if (seriePec != "3") numero = ProximoNumeroNF();
  } else {
    const double controla =
        Q_VenParametros->IsEmpty() ? 0 : NumeroCampo(Q_VenParametros, "CONTROLA_NUMERACAO_NOTA");
    if ((controla == 1 || (utiliza_nfe == 1 && tipo_ambiente == 1)) &&
        CategoriaContabiliza() == 1) {
      const TNotaEntrada n = proximoNumeroNotaEntradaEspecieSerie();
      numero = n.numero_nota;
      serie = n.serie;
      especie = n.especie;
    }
  }
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
  const bool foraDoEstado = item->Q_Estado->Active() && !item->Q_Estado->IsEmpty() &&
                            item->Q_Estado->FieldByName("UF")->AsString() !=
                                F_FaturamentoEntrada->Q_Empresa->FieldByName("UF")->AsString();
  TQuery* aliquota = foraDoEstado ? item->Q_ForaDoEstado : item->Q_CalculaAcerto;
  const Variant aliquotaIcms = aliquota->Active() && !aliquota->IsEmpty()
                                   ? aliquota->FieldByName("ALIQUOTA_ICMS")->AsVariant()
                                   : Variant(0);
  TDateTime emissao{}, entrada{};
  if (!TryStrToDate(Trim(cxDateEdit1->Text()), emissao)) emissao = DateOf(DataHoraServidor());
  if (!TryStrToDate(Trim(cxDateEdit2->Text()), entrada)) entrada = emissao;
  nota_entrada = chave;
  try {
    ExecutaSQL(
        kSqlNovaNota,
        {{"SEQUENCIAL_NOTA_ENTRADA", Variant(chave)},
         {"CODIGO_FORNECEDOR", Q_Acerto->FieldByName("CODIGO_FORNECEDOR")->AsVariant()},
         {"CODIGO_EMPRESA", Empresa()},
         {"NOTA_ENTRADA", Variant(numero)},
         {"SERIE", Variant(serie)},
         {"ESPECIE", Variant(especie)},
         {"DATA_EMISSAO", Variant(emissao)},
         {"DATA_ENTRADA", Variant(entrada)},
         {"DESPESAS_ACESSORIAS", Variant(DespesasAcessoriasNota())},
         {"VALOR_TOTAL", Variant(ValorTotalNota(0))},
         {"DESCONTOS", Variant(DescontosNota())},
         {"TOTAL_PRODUTOS", Variant(TotalProdutosNota(0, false))},
         {"SENHA", Variant(ProximoSequencial("VORTA_MAT.SQ_SENHA_NOTA"))},
         {"CONFERIDA", Variant("N")},
         {"ALIQUOTA_ICMS", aliquotaIcms},
         {"VALOR_ICMS", Q_Acerto->FieldByName("ICMS_ORIGEM")->AsVariant()},
         {"TIPO_FRETE", oc->FieldByName("TIPO_FRETE")->AsVariant()},
         {"FORMA_PGTO_SEFAZ", Q_CodSEFAZ->FieldByName("COD_SEFAZ")->AsVariant()},
         {"DESC_MEIO_PAGAMENTO_SEFAZ", Variant(dbeDescricaoMeioPagamento->Text())},
         {"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(CategoriaEntrada())},
         {"ID_PROPRIEDADE_RURAL", Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()},
         {"UF",
          (calculo == "METODO_C" || calculo == "METODO_F") && !Q_UF_PropriedadeRural->IsEmpty()
              ? Q_UF_PropriedadeRural->FieldByName("uf")->AsVariant()
              : Variant()},
         {"codigo_indice", oc->FieldByName("CODIGO_INDICE")->AsVariant()},
         {"ID_ORDEM_COMPRA_GADO", OrdemCompra()},
         {"id_acerto", Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()}});
  } catch (const Exception& e) {
    throw Exception("Problemas ao Incluir a Nota de Entrada (Acerto): \r" + MensagemNota(e));
  }
  EscreveItens(true);
  NumeroLote = 0;
  try {
    ExecutaSQL(kSqlTributacao,
               {{"sequencial_nota_entrada", Variant(nota_entrada)}, {"codigo_empresa", Empresa()}});
  } catch (const Exception& e) {
    throw Exception("Erro ao gerar a Tributação Nota de Entrada: \r" + MensagemNota(e));
  }
  situacao_acerto = "A";
  ExecutaSQL(kSqlOutrosImpostos, {{"sequencial_nota_entrada", Variant(nota_entrada)}});
}

void TF_FaturamentoDetalhe::AtualizaNota(double Debito) {
  nota_entrada = NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA");
  if (!gerando_acerto) return;
  try {
    ExecutaSQL(kSqlAtualizaNota,
               {{"CODIGO_FORNECEDOR", Q_Acerto->FieldByName("CODIGO_FORNECEDOR")->AsVariant()},
                {"DESPESAS_ACESSORIAS", Variant(DespesasAcessoriasNota())},
                {"VALOR_TOTAL", Variant(ValorTotalNota(Debito))},
                {"TOTAL_PRODUTOS", Variant(TotalProdutosNota(Debito, true))},
                {"VALOR_ICMS", Q_Acerto->FieldByName("ICMS_ORIGEM")->AsVariant()},
                {"DESCONTOS", Variant(DescontosNota())},
                {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota_entrada)}});
  } catch (const Exception& e) {
    throw Exception("Erro ao atualizar Nota Entrada: \r" + MensagemNota(e));
  }
  ExecutaSQL(kSqlDesfazIrrf, {{"sequencial_nota_entrada", Variant(nota_entrada)}});
  TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
  Q_SituacaoLote->Close();
  Q_SituacaoLote->ParamByName("id_lote_abate").SetValue(Variant(NumeroLote));
  Q_SituacaoLote->Open();
  item->Q_Quantidade_Itens->Close();
  item->Q_Quantidade_Itens->ParamByName("id_acerto")
      .SetValue(Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  item->Q_Quantidade_Itens->ParamByName("id_lote_abate").SetValue(Variant(NumeroLote));
  item->Q_Quantidade_Itens->Open();
  item->Q_Estado->Close();
  item->Q_Estado->ParamByName("ID_PROPRIEDADE_RURAL")
      .SetValue(Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  item->Q_Estado->Open();
  EscreveItens(false);
  NumeroLote = 0;
  item->AbreFormaPagamento();
  if (nota_entrada > 0) {
    try {
      ExecutaSQL(kSqlTributacao, {{"sequencial_nota_entrada", Variant(nota_entrada)},
                                  {"codigo_empresa", Empresa()}});
    } catch (const Exception& e) {
      throw Exception("Erro ao gerar a Tributação Faturamento da Nota Entrada: \r" +
                      MensagemNota(e));
    }
  }
}

void TF_FaturamentoDetalhe::EscreveItens(bool Nova) {
  Q_SituacaoLote->Close();
  Q_SituacaoLote->ParamByName("id_lote_abate").SetValue(Variant(NumeroLote));
  Q_SituacaoLote->Open();
  const bool integral = !Q_SituacaoLote->IsEmpty() && NumeroCampo(Q_SituacaoLote, "integral") == 1;
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  auto falha = [](const Exception& e) {
    return Exception("Erro ao gerar o Item da Nota de Entrada: \r" + MensagemNota(e));
  };
  if (NumeroCampo(Q_Parametros, "AGRUPAR_ITENS_VALOR_UNITARIO") != 0) {
    Q_CalculaItensNotaValorUnitario->Close();
    Q_CalculaItensNotaValorUnitario->ParamByName("ID_ACERTO").SetValue(acerto);
    Q_CalculaItensNotaValorUnitario->ParamByName("ID_LOTE_ABATE").SetValue(Variant(NumeroLote));
    Q_CalculaItensNotaValorUnitario->Open();
    if (!Nova) ExecutaSQL(kSqlExcluiItens, {{"sequencial_nota_entrada", Variant(nota_entrada)}});
    TQuery* q = Q_CalculaItensNotaValorUnitario;
    for (q->First(); !q->Eof(); q->Next()) {
      try {
        ExecutaSQL(
            kSqlInsereItemValorUnitario,
            {{"ID_ITEM_ESPECIE_NOTA", Variant(ProximoSequencial("VORTA_PEC.SQ_ITEM_ESPECIE_NOTA"))},
             {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota_entrada)},
             {"ID_ESPECIE_GADO", q->FieldByName("id_especie_gado_nota")->AsVariant()},
             {"QUANTIDADE", q->FieldByName("quantidade_nota")->AsVariant()},
             {"VALOR_UNITARIO", q->FieldByName("valor_unitario")->AsVariant()},
             {"VALOR_TOTAL", q->FieldByName("valor_total")->AsVariant()},
             {"CODIGO_UNIDADE_MEDIDA", q->FieldByName("unidade_medida_nota_entrada")->AsVariant()},
             {"QUANTIDADE_CABECAS", q->FieldByName("quantidade_cabeca")->AsVariant()}});
      } catch (const Exception& e) {
        throw falha(e);
      }
    }
    return;
  }
  if (Nova && Q_SituacaoLote->IsEmpty()) return;

  // The lots' values, then the note's rules over them.
  const TDataSet* oc = F_FaturamentoEntrada->MainTable;
  const bool pesoMorto = NumeroCampo(const_cast<TDataSet*>(oc), "Peso Morto") == 1;
  const bool funruralLivre = NumeroCampo(const_cast<TDataSet*>(oc), "Funrural") == 1;
  TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
  const std::string uf = item->Q_Estado->Active() && !item->Q_Estado->IsEmpty()
                             ? item->Q_Estado->FieldByName("UF")->AsString()
                             : std::string();
  const double icmsAdiantado =
      NumeroCampo(Q_Acerto, "ICMS_ORIGEM") + NumeroCampo(Q_Acerto, "ICMS_ORIGEM_FRETE");
  const bool imprimeDespesas = NumeroCampo(Q_Parametros, "IMPRIME_DESPESAS_ACESSORIAS") != 0;
  const double aliquota = Nova ? ValorCalculado : NumeroCampo(Q_Acerto, "ALIQUOTA_FUNRURAL");
  const double devolvido = ValorDevolucaoAcerto(ValorOuZero(acerto));
  Q_CalculaItensNota->Close();
  Q_CalculaItensNota->ParamByName("ID_ACERTO").SetValue(acerto);
  Q_CalculaItensNota->ParamByName("ID_LOTE_ABATE").SetValue(Variant(NumeroLote));
  Q_CalculaItensNota->ParamByName("TIPO_PESO").SetValue(Variant(pesoMorto ? "M" : "V"));
  Q_CalculaItensNota->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_CalculaItensNota->Open();
  std::vector<TLoteEspecie> lotes;
  for (Q_CalculaItensNota->First(); !Q_CalculaItensNota->Eof(); Q_CalculaItensNota->Next()) {
    TLoteEspecie l;
    l.Especie = NumeroCampo(Q_CalculaItensNota, "ESPECIE");
    l.Descricao = Q_CalculaItensNota->FieldByName("ESPECIE_GADO")->AsString();
    l.Unidade = Q_CalculaItensNota->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA")->AsString();
    l.Abatida = NumeroCampo(Q_CalculaItensNota, "ABATIDA");
    l.Acertada = NumeroCampo(Q_CalculaItensNota, "ACERTADA");
    double valor = NumeroCampo(Q_CalculaItensNota, "VALOR");
    if (funruralLivre) {
      const double a = (uf != "SP" && imprimeDespesas) ? icmsAdiantado : 0;
      valor = (valor + a) / (100 - aliquota) * 100 - a;
    }
    l.Valor = valor - devolvido;
    lotes.push_back(l);
  }
  std::vector<TItemNota> extras;
  {
    auto q = AbreQuery(kSqlExtrasItensNota, {{"CODIGO_EMPRESA", Empresa()},
                                             {"ID_ACERTO", acerto},
                                             {"ID_LOTE_ABATE", Variant(NumeroLote)}});
    for (q->First(); !q->Eof(); q->Next()) {
      const double quantidade = NumeroCampo(q.get(), "QUANTIDADE");
      extras.push_back({NumeroCampo(q.get(), "ESPECIE"), q->FieldByName("ESPECIE_GADO")->AsString(),
                        q->FieldByName("UNIDADE")->AsString(), quantidade,
                        NumeroCampo(q.get(), "VALOR"), 0});
    }
  }
  TParametrosItens p;
  p.Integral = integral;
  p.DespesasAcessorias = imprimeDespesas;
  p.RegiaoDE =
      !uf.empty() &&
      BuscaValorCampo("VORTA_MAT.ESTADO", "CODIGO_REGIAO_UF", "UF", Variant(uf)).AsString() == "DE";
  p.RateiaIcms = NumeroCampo(Q_Parametros, "RATEAR_ICMS_ITENS") == 1;
  p.DeduzFunrural = VerificaDestacaFunrural() == 0;
  p.Aliquota = aliquota;
  p.Despesa = NumeroCampo(Q_Acerto, "VALOR_DESPESAS");
  p.adiantamento_icms = icmsAdiantado;
  p.Ocorrencia = ValorOcorrenciaNFComplementoDebito(ValorOuZero(acerto));
  for (const TItemNota& i : ItensNota(lotes, extras, p)) {
    if (!Nova) {
      auto existente =
          AbreQuery(kSqlItemEspecieNota, {{"sequencial_nota_entrada", Variant(nota_entrada)},
                                          {"id_especie_gado", Variant(i.Especie)}});
      if (!existente->IsEmpty()) {
        ExecutaSQL(kSqlAtualizaItem, {{"quantidade", Variant(i.Quantidade)},
                                      {"valor_unitario", Variant(i.ValorUnitario)},
                                      {"valor_total", Variant(i.Subtotal)},
                                      {"sequencial_nota_entrada", Variant(nota_entrada)},
                                      {"id_especie_gado", Variant(i.Especie)}});
        continue;
      }
      if (!(nota_entrada > 0)) continue;
    }
    InsereItensNota(i.Especie, i.Quantidade, i.ValorUnitario, i.Subtotal, i.Unidade);
  }
}

void TF_FaturamentoDetalhe::InsereItensNota(double Especie, double Quantidade, double ValorUnitario,
                                            double Subtotal, const std::string& Unidade) {
  try {
    ExecutaSQL(kSqlInsereItem, {{"ID_ITEM_ESPECIE_NOTA",
                                 Variant(ProximoSequencial("VORTA_PEC.SQ_ITEM_ESPECIE_NOTA"))},
                                {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota_entrada)},
                                {"ID_ESPECIE_GADO", Variant(Especie)},
                                {"QUANTIDADE", Variant(Quantidade)},
                                {"VALOR_UNITARIO", Variant(ValorUnitario)},
                                {"VALOR_TOTAL", Variant(Subtotal)},
                                {"CODIGO_UNIDADE_MEDIDA", Variant(Unidade)}});
  } catch (const Exception& e) {
    throw Exception("Erro ao gerar o Item da Nota de Entrada: \r" + MensagemNota(e));
  }
  // The taxes follow the items.
  ExecutaSQL(kSqlTributacao,
             {{"sequencial_nota_entrada", Variant(nota_entrada)}, {"codigo_empresa", Empresa()}});
}

}  // namespace vorta
