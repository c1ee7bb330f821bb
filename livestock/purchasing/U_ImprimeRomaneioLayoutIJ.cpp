#include "livestock/purchasing/U_ImprimeRomaneioLayoutIJ.h"

#include <utility>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/RotinasImpressaoRomaneio.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// The company is inner joined, so an order without a matching EMPRESA yields no header row, while
// owner, ASSESSOR, property and city may be absent. The city is reached through the property's
// CEP. HOJE and USUARIO are the database's date and session user, not the workstation's.
const char* const kSqlCabecalhoRomaneioDesconto = R"sql(
SELECT /*PRG# 3362*/ EM.RAZAO_SOCIAL, L.NUMERO_LOTE, TRUNC(SYSDATE) HOJE, O.DATA_ABATE,
       P.NOME PECUARISTA, TRIM(USER) USUARIO, A.NOME ASSESSOR, PR.DESCRICAO PROPRIEDADE,
       CI.DESCRICAO CIDADE, O.ID_ORDEM_COMPRA_GADO CONTRATO
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

// The batch's carcasses in slaughter order (those without a slaughter
// record last), each with its weights less its discount percentage.
const char* const kSqlCarcacasRomaneioDesconto = R"sql(
SELECT /*PRG# 3362*/ R.SEQUENCIA_ABATE, E.DESCRICAO ESPECIE, NVL(CP.PESO1, 0) PESO1,
       NVL(CP.PESO2, 0) PESO2, NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) PESO_TOTAL,
       NVL(CP.PESO1, 0) - ROUND(NVL(CP.PESO1, 0) * NVL(CP.PERCENTUAL_DESCONTO_PESO, 0) / 100, 2)
         PESO1_DESCONTADO,
       NVL(CP.PESO2, 0) - ROUND(NVL(CP.PESO2, 0) * NVL(CP.PERCENTUAL_DESCONTO_PESO, 0) / 100, 2)
         PESO2_DESCONTADO,
       NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)
         - ROUND((NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) * NVL(CP.PERCENTUAL_DESCONTO_PESO, 0) / 100, 2)
         PESO_TOTAL_DESCONTADO,
       ROUND((NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)
              - ROUND((NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0))
                      * NVL(CP.PERCENTUAL_DESCONTO_PESO, 0) / 100, 2)) / 15, 2) PESO_ARROBA,
       T.DESCRICAO CLASSIFICACAO, C.DESCRICAO FAIXA_PESO
  FROM VORTA_PEC.CARCACA_PESAGEM CP
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.REGISTRO_ABATE R ON R.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM
 WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE
 ORDER BY CASE WHEN R.SEQUENCIA_ABATE IS NULL THEN 1 ELSE 0 END, R.SEQUENCIA_ABATE,
          CP.ID_CARCACA_PESAGEM
)sql";

// The carcasses grouped by species, typing, weight class and discount.
const char* const kSqlResumoRomaneioDesconto = R"sql(
SELECT /*PRG# 3362*/ X.ESPECIE, X.DESTINO, X.CLASSIFICACAO, COUNT(*) QTDE_CABECAS,
       SUM(X.PESO_TOTAL) PESO_BRUTO,
       ROUND(SUM(X.PESO_TOTAL) * X.DESCONTO / 100, 2) QUEBRA_PESO,
       SUM(X.PESO_TOTAL) - ROUND(SUM(X.PESO_TOTAL) * X.DESCONTO / 100, 2) PESO_LIQUIDO,
       ROUND((SUM(X.PESO_TOTAL) - ROUND(SUM(X.PESO_TOTAL) * X.DESCONTO / 100, 2)) / COUNT(*), 2)
         MEDIA_KG,
       ROUND(ROUND((SUM(X.PESO_TOTAL) - ROUND(SUM(X.PESO_TOTAL) * X.DESCONTO / 100, 2))
                   / COUNT(*), 2) / 15, 2) MEDIA_KG_ARROBA
  FROM (SELECT E.DESCRICAO ESPECIE, T.DESCRICAO DESTINO, C.DESCRICAO CLASSIFICACAO,
               NVL(CP.PERCENTUAL_DESCONTO_PESO, 0) DESCONTO,
               NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) PESO_TOTAL
          FROM VORTA_PEC.CARCACA_PESAGEM CP
          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
          LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
                 ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
          LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
         WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE) X
 GROUP BY X.ESPECIE, X.DESTINO, X.CLASSIFICACAO, X.DESCONTO
 ORDER BY X.ESPECIE, X.DESTINO, X.CLASSIFICACAO, X.DESCONTO
)sql";

// The summary's totals over every group (zeros for a batch without
// carcasses).
const char* const kSqlTotaisRomaneioDesconto = R"sql(
SELECT /*PRG# 3362*/ NVL(SUM(G.QTDE_CABECAS), 0) QTDE_CABECAS_TOTAL,
       NVL(SUM(G.PESO_BRUTO), 0) PESO_BRUTO_TOTAL, NVL(SUM(G.PESO_LIQUIDO), 0) PESO_LIQUIDO_TOTAL,
       NVL(SUM(G.PESO_BRUTO), 0) - NVL(SUM(G.PESO_LIQUIDO), 0) QUEBRA_PESO_TOTAL,
       ROUND(NVL(SUM(G.PESO_LIQUIDO), 0)
             / DECODE(NVL(SUM(G.QTDE_CABECAS), 0), 0, 1, SUM(G.QTDE_CABECAS)), 2) MEDIA_KG_TOTAL
  FROM (SELECT COUNT(*) QTDE_CABECAS, SUM(X.PESO_TOTAL) PESO_BRUTO,
               SUM(X.PESO_TOTAL) - ROUND(SUM(X.PESO_TOTAL) * X.DESCONTO / 100, 2) PESO_LIQUIDO
          FROM (SELECT E.DESCRICAO ESPECIE, T.DESCRICAO DESTINO, C.DESCRICAO CLASSIFICACAO,
                       NVL(CP.PERCENTUAL_DESCONTO_PESO, 0) DESCONTO,
                       NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) PESO_TOTAL
                  FROM VORTA_PEC.CARCACA_PESAGEM CP
                  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
                  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
                         ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
                  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T
                         ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
                 WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE) X
         GROUP BY X.ESPECIE, X.DESTINO, X.CLASSIFICACAO, X.DESCONTO) G
)sql";

// Holds one print run. Between steps linha_ is the next line to print on, and the print helpers
// leave it alone: whoever finishes a line advances it.
class TRomaneioDesconto {
 public:
  // lote is the ID_LOTE_ABATE bound in the queries, not the NUMERO_LOTE shown in the header. The
  // printer is held by reference and must outlive the object.
  TRomaneioDesconto(TRDprint& rd, bool layoutJ, double lote)
      : rd_(rd), j_(layoutJ), lote_(Variant(lote)) {}

  void Imprime() {
    Cabecalho();
    Carcacas();
    Resumo();
  }

 private:
  static double Valor(TDataSet* ds, const char* campo) {
    return ValorOuZero(ds->FieldByName(campo)->AsVariant());
  }
  void Imp(int coluna, const std::string& texto) { rd_.Imp(linha_, coluna, texto); }
  void Negrito(int coluna, const std::string& texto) { rd_.ImpF(linha_, coluna, texto, {negrito}); }
  void Numero(int coluna, const char* formato, double valor) {
    Imp(coluna, FormatFloat(formato, valor));
  }
  // 90 characters, the page width that the function Imprime sets.
  std::string Regua() const { return ReplicaCaracter(u'-', 90); }

  void Cabecalho() {
    auto q = AbreQuery(kSqlCabecalhoRomaneioDesconto, {{"ID_LOTE_ABATE", lote_}});
    std::string pecuarista = q->FieldByName("PECUARISTA")->AsString();
    std::string fazenda = q->FieldByName("PROPRIEDADE")->AsString();
    std::string cidade = q->FieldByName("CIDADE")->AsString();
    // Layout I names them as the order detail's header does, when that
    // header stands on this batch (the settlement e-mail prints batches the
    // detail is not on, or no detail is open).
    TDataSet* tela = F_OrdemCompraDetalhe ? F_OrdemCompraDetalhe->Q_PesagemCarcaca : nullptr;
    // The tests short-circuit in this order because the dataset must exist, be open and have a row
    // before its fields can be read. Its Lote is compared with the batch id of this run, not with
    // the number printed below. For layout J, or if a test fails, the names read from the query
    // stand.
    if (!j_ && tela && tela->Active() && !tela->IsEmpty() &&
        tela->FieldByName("Lote")->AsFloat() == lote_.AsFloat()) {
      pecuarista = tela->FieldByName("Pecuarista")->AsString();
      fazenda = tela->FieldByName("Propriedade Rural")->AsString();
      cidade = tela->FieldByName("Cidade")->AsString();
    }
    auto data = [&](const char* campo) {
      TField* f = q->FieldByName(campo);
      // A null date prints as blank rather than as day zero of the calendar.
      return f->IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", f->AsFloat());
    };
    linha_ = 1;
    rd_.ImpF(1, 2, q->FieldByName("RAZAO_SOCIAL")->AsString(), {expandido});
    rd_.ImpF(2, 25, "ROMANEIO DE ABATE", {expandido});
    linha_ = 3;
    Imp(1, "LOTE......:");
    Numero(13, "00000", Valor(q.get(), "NUMERO_LOTE"));
    Imp(20, "DATA:");
    Imp(27, data("DATA_ABATE"));
    Imp(50, "IMPRESSO EM:");
    Imp(63, data("HOJE"));
    linha_ = 4;
    Imp(1, "PECUARISTA:");
    // Cut to 36 characters, the name runs from column 13 to 48 and cannot reach the label at 50.
    // The city has 24 from column 63 and ends at 86 of the 90.
    Imp(13, Copy(pecuarista, 1, 36));
    Imp(50, "USUARIO....:");
    Imp(63, q->FieldByName("USUARIO")->AsString());
    linha_ = 5;
    Imp(1, "FAZENDA...:");
    Imp(13, Copy(fazenda, 1, 36));
    Imp(50, "CIDADE.....:");
    Imp(63, Copy(cidade, 1, 24));
    linha_ = 6;
    Imp(1, "COMPRADOR.:");
    Imp(13, Copy(q->FieldByName("ASSESSOR")->AsString(), 1, 36));
    Imp(50, "CONTRATO...:");
    Imp(63, q->FieldByName("CONTRATO")->AsString());
    linha_ = 7;
    Imp(1, Regua());
    linha_ = 8;
  }

  // From line 64 on: a new page with the header again, printing going on
  // under its rule.
  void Quebra() {
    if (linha_ < 64) return;
    rd_.Novapagina();
    rd_.Imp(1, 1, "");
    Cabecalho();
  }

  void Carcacas() {
    auto q = AbreQuery(kSqlCarcacasRomaneioDesconto, {{"ID_LOTE_ABATE", lote_}});
    linha_ = 8;
    if (j_) {
      // Only the first entry spells out std::pair: it fixes the element type of the list as int
      // and const char*, and the braced entries after it convert to that. The numbers must match
      // the columns used in the row loop below.
      for (auto [coluna, titulo] : {std::pair{1, "SEQ"},
                                    {5, "DESCRICAO"},
                                    {15, "BANDA1"},
                                    {22, "BANDA2"},
                                    {29, "PESO"},
                                    {57, "@/CAB"},
                                    {63, "DESTINO"},
                                    {73, "CLASSIFICACAO"}})
        Imp(coluna, titulo);
      // These titles repeat those at 15, 22 and 29; the bold print, used for the values as well,
      // marks the weights after discount.
      for (auto [coluna, titulo] : {std::pair{36, "BANDA1"}, {43, "BANDA2"}, {50, "PESO"}})
        Negrito(coluna, titulo);
    } else {
      for (auto [coluna, titulo] : {std::pair{1, "SEQ"},
                                    {5, "DESCRICAO"},
                                    {15, "BANDA1"},
                                    {22, "BANDA2"},
                                    {29, "PESO"},
                                    {36, "@/CAB"},
                                    {44, "CLASSIFICACAO"}})
        Imp(coluna, titulo);
    }
    linha_ = 9;
    Imp(1, Regua());
    linha_ = 10;
    for (q->First(); !q->Eof(); q->Next()) {
      TQuery* c = q.get();
      Numero(1, "000", Valor(c, "SEQUENCIA_ABATE"));
      Imp(5, Copy(c->FieldByName("ESPECIE")->AsString(), 1, 10));
      Numero(15, "000.00", Valor(c, "PESO1"));
      Numero(22, "000.00", Valor(c, "PESO2"));
      Numero(29, "000.00", Valor(c, "PESO_TOTAL"));
      if (j_) {
        // Each half and the total are rounded on their own, so the halves need not add up to the
        // total. With 100.50 + 100.50 at 1 %, each half loses 1.01 and prints 99.49, together
        // 198.98, while the total loses 2.01 and prints 198.99.
        Negrito(36, FormatFloat("000.00", Valor(c, "PESO1_DESCONTADO")));
        Negrito(43, FormatFloat("000.00", Valor(c, "PESO2_DESCONTADO")));
        Negrito(50, FormatFloat("000.00", Valor(c, "PESO_TOTAL_DESCONTADO")));
        Numero(57, "00.00", Valor(c, "PESO_ARROBA"));
        Imp(63, Copy(c->FieldByName("CLASSIFICACAO")->AsString(), 1, 9));
        Imp(73, Copy(c->FieldByName("FAIXA_PESO")->AsString(), 1, 17));
      } else {
        // The arrobas come from the discounted weight in this layout too, though its weight
        // columns show the gross one: 300 kg at a 10 % discount prints 300.00 and 270 / 15 =
        // 18.00.
        Numero(36, "00.00", Valor(c, "PESO_ARROBA"));
        Imp(44, Copy(c->FieldByName("FAIXA_PESO")->AsString(), 1, 17));
      }
      ++linha_;
      Quebra();
    }
    Imp(1, Regua());
    ++linha_;
  }

  void Resumo() {
    auto q = AbreQuery(kSqlResumoRomaneioDesconto, {{"ID_LOTE_ABATE", lote_}});
    // The totals query groups by the same keys as the summary, so it adds up the rounded losses of
    // the printed rows instead of rounding once. Two groups of 100.50 kg at 1 % lose 1.01 each and
    // total 2.02, where 1 % of 201.00 would be 2.01.
    auto t = AbreQuery(kSqlTotaisRomaneioDesconto, {{"ID_LOTE_ABATE", lote_}});
    Quebra();
    ++linha_;
    Negrito(36, "RESUMO DO ROMANEIO");
    ++linha_;
    if (j_) {
      for (auto [coluna, titulo] : {std::pair{1, "ESPECIE"},
                                    {9, "DESTINO"},
                                    {19, "CLASSIFICACAO"},
                                    {37, "CBCS"},
                                    {42, "PESO BRUTO"},
                                    {54, "QUEBRA"},
                                    {62, "PESO LIQUIDO"},
                                    {76, "MED. KG"},
                                    {84, "MED. @"}})
        Imp(coluna, titulo);
    } else {
      for (auto [coluna, titulo] : {std::pair{1, "ESPECIE"},
                                    {9, "CLASSIFICACAO"},
                                    {27, "CBCS"},
                                    {32, "PESO BRUTO"},
                                    {46, "@"},
                                    {54, "MED. KG"},
                                    {62, "MED. @"}})
        Imp(coluna, titulo);
    }
    ++linha_;
    for (q->First(); !q->Eof(); q->Next()) {
      TQuery* g = q.get();
      // Checked before the row, not after it as in Carcacas, because the headings may have used up
      // the page.
      Quebra();
      Imp(1, Copy(g->FieldByName("ESPECIE")->AsString(), 1, 8));
      if (j_) {
        // The texts are cut to fit before the next column: DESTINO takes columns 9 to 17 and
        // CLASSIFICACAO 19 to 35.
        Imp(9, Copy(g->FieldByName("DESTINO")->AsString(), 1, 9));
        Imp(19, Copy(g->FieldByName("CLASSIFICACAO")->AsString(), 1, 17));
        Numero(37, "0000", Valor(g, "QTDE_CABECAS"));
        Numero(42, "0000.00", Valor(g, "PESO_BRUTO"));
        Numero(54, "000.00", Valor(g, "QUEBRA_PESO"));
        Numero(62, "0000.00", Valor(g, "PESO_LIQUIDO"));
        Numero(76, "000.00", Valor(g, "MEDIA_KG"));
        Numero(84, "00.00", Valor(g, "MEDIA_KG_ARROBA"));
      } else {
        // This layout prints neither typing nor discount, yet the query groups by both, so several
        // rows can show the same species and class.
        Imp(9, Copy(g->FieldByName("CLASSIFICACAO")->AsString(), 1, 17));
        Numero(27, "0000", Valor(g, "QTDE_CABECAS"));
        Numero(32, "0000.00", Valor(g, "PESO_BRUTO"));
        // This column converts the gross weight, while the averages beside it are taken after the
        // discount: 4 heads with 1200 kg gross at 10 % show 80.00, then 1080 / 4 = 270.00 and 270
        // / 15 = 18.00.
        Numero(46, "00.00", Valor(g, "PESO_BRUTO") / 15);
        Numero(54, "000.00", Valor(g, "MEDIA_KG"));
        Numero(62, "00.00", Valor(g, "MEDIA_KG_ARROBA"));
      }
      ++linha_;
    }
    Imp(1, Regua());
    ++linha_;
    Quebra();
    // An aggregate without GROUP BY returns exactly one row, so the total line is printed for an
    // empty batch too; the DECODE in the query divides by 1 there instead of 0.
    TQuery* tot = t.get();
    if (j_) {
      Negrito(19, "TOTAL:");
      Numero(37, "0000", Valor(tot, "QTDE_CABECAS_TOTAL"));
      Numero(42, "0000.00", Valor(tot, "PESO_BRUTO_TOTAL"));
      Numero(54, "000.00", Valor(tot, "QUEBRA_PESO_TOTAL"));
      Numero(62, "0000.00", Valor(tot, "PESO_LIQUIDO_TOTAL"));
      Numero(76, "000.00", Valor(tot, "MEDIA_KG_TOTAL"));
    } else {
      Negrito(9, "TOTAL:");
      Numero(27, "0000", Valor(tot, "QTDE_CABECAS_TOTAL"));
      Numero(32, "0000.00", Valor(tot, "PESO_BRUTO_TOTAL"));
      Numero(46, "00.00", Valor(tot, "PESO_BRUTO_TOTAL") / 15);
      Numero(54, "000.00", Valor(tot, "MEDIA_KG_TOTAL"));
      // Taken from the average already rounded to two decimals. Layout J leaves its MED. @ column
      // empty on the total line.
      Numero(62, "00.00", Valor(tot, "MEDIA_KG_TOTAL") / 15);
    }
  }

  TRDprint& rd_;
  bool j_;
  Variant lote_;
  int linha_ = 1;
};

void Imprime(TRDprint* rd, bool setup, const std::string& arquivo, double lote, bool layoutJ) {
  // Set before the job starts. 66 lines leave room below the limit of 64 in Quebra, and 90 columns
  // hold the widest row, the J summary, whose last value takes columns 84 to 88.
  rd->TamanhoQteLinhas = 66;
  rd->TamanhoQteColunas = 90;
  rd->UsaGerenciadorImpr = true;
  rd->TamanhoQteLPP = Seis;
  rd->FonteTamanhoPadrao = S12cpp;
  // The object is created inside the job, so each run starts with fresh state. The lambda captures
  // by reference and therefore has to run before this function returns.
  TrabalhoDeImpressao(*rd, setup, arquivo,
                      [&] { TRomaneioDesconto(*rd, layoutJ, lote).Imprime(); });
}

}  // namespace

void ImprimeRomaneioLayoutJ(TRDprint* RD, bool Setup, const std::string& Arquivo,
                            double IdLoteAbate) {
  Imprime(RD, Setup, Arquivo, IdLoteAbate, true);
}

void ImprimeRomaneioLayoutI(TRDprint* RD, bool Setup, const std::string& Arquivo,
                            double IdLoteAbate) {
  Imprime(RD, Setup, Arquivo, IdLoteAbate, false);
}

}  // namespace vorta
