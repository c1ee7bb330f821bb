#include "edocs/printing/FontesModelo.h"

#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Template.h"

namespace vorta {

namespace {

// Masters first: a query without master before those that have one.
const char* const kQueriesModelo = R"sql(
SELECT ID_MODELO_DOCUMENTO_QUERY, NOME, COMANDO_SQL, NVL(ID_QUERY_MASTER, 0) ID_QUERY_MASTER
  FROM VORTA.MODELO_DOCUMENTO_QUERY
 WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND NVL(PESQUISA, 0) <> 1
 ORDER BY NVL(ID_QUERY_MASTER, 0), ID_MODELO_DOCUMENTO_QUERY
)sql";

}  // namespace

TFontesModelo::TFontesModelo() = default;
TFontesModelo::~TFontesModelo() { Destroi(); }

void TFontesModelo::Cria(TComponent* dono, double modelo, const std::string& prefixo,
                         bool relatorio, bool detalhesSeguemMaster) {
  Destroi();
  Owned<TQuery> queries = AbreQuery(kQueriesModelo, {{"ID_MODELO_DOCUMENTO", Variant(modelo)}});
  for (; !queries->Eof(); queries->Next()) {
    Fonte f;
    f.nome = queries->FieldByName("NOME")->AsString();
    f.id = ValorOuZero(queries->FieldByName("ID_MODELO_DOCUMENTO_QUERY")->Value());
    f.master = ValorOuZero(queries->FieldByName("ID_QUERY_MASTER")->Value());
    // The stored statement is only ever opened, never executed: a model can
    // read the database and cannot change it.
    f.query = QueryDaTela(dono, prefixo + f.nome);
    f.query->SQL.SetText(queries->FieldByName("COMANDO_SQL")->AsString());
    if (detalhesSeguemMaster && f.master != 0)
      for (Fonte& m : fontes_)
        if (m.id == f.master) f.query->SetDataSource(m.dataSource);
    f.dataSource = FonteDe(dono, "RBds_" + f.nome, f.query);
    if (relatorio) f.pipeline = std::make_unique<TDataSetPipeline>(*f.query);
    fontes_.push_back(std::move(f));
  }
}

void TFontesModelo::Destroi() {
  // Details go first: they follow their masters' data sources.
  for (auto f = fontes_.rbegin(); f != fontes_.rend(); ++f) {
    f->pipeline.reset();
    if (f->query) {
      f->query->Close();
      f->query->SetDataSource(nullptr);
    }
    if (f->dataSource) f->dataSource->Free();
    if (f->query) f->query->Free();
  }
  fontes_.clear();
}

void TFontesModelo::CarregaRelatorio(TBandedReport& relatorio, const std::string& descricao,
                                     const std::string& modelo) {
  relatorio.Name = descricao;
  relatorio.Title = descricao;
  CarregaTemplate(relatorio, modelo, [this](const std::string& nome) -> ReportPipeline* {
    for (Fonte& f : fontes_)
      if (SameText(nome, "RBpp_" + f.nome) || SameText(nome, f.nome)) {
        if (!f.query->Active()) f.query->Open();
        return f.pipeline.get();
      }
    return nullptr;
  });
}

}  // namespace vorta
